#include "core/extraction.h"

#include "core/state.h"

namespace {

// Index into SanFlag for a triangulation code; 5 stands for every other code.
int SanFlagIndex(int16_t sankaku)
{
    switch (sankaku) {
    case 10: return 0;
    case 11: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    default: return 5;
    }
}

// The famous-mountain lists are nested: list 3 holds lists 1 and 2.
bool OnMeizanList(int16_t meizan, int16_t meizanLevel)
{
    if (meizanLevel < 1 || meizanLevel > 3)
        return true;
    return meizan >= 1 && meizan <= meizanLevel;
}

bool Passes(const State& s, const MtRecord& r)
{
    if (s.ExMeizan == kTrue && !OnMeizanList(r.Meizan, s.MeizanLevel))
        return false;
    if (s.ExSankaku == kTrue && s.SanFlag[size_t(SanFlagIndex(r.Sankaku))] == 0)
        return false;
    if (s.ExHyoko == kTrue && (r.Hyoko < float(s.HyokoL) || r.Hyoko > float(s.HyokoH)))
        return false;
    if (s.ExTozan != ClimbFilter::All && !PassesClimbFilter(s.ExTozan, s.Climbs.isClimbed(r)))
        return false;
    return true;
}

}  // namespace

void ExtractData(State& s)
{
    s.ExtCount = 0;
    for (int a = 0; a < s.MtCount; ++a) {
        if (Passes(s, s.MtData[size_t(a)]))
            s.ExtIndex[size_t(s.ExtCount++)] = int16_t(a);
    }
}

void ExtractAll(State& s)
{
    for (int i = 0; i < s.MtCount; ++i)
        s.ExtIndex[size_t(i)] = int16_t(i);
    s.ExtCount = s.MtCount;
    s.ExMeizan = kFalse;
    s.ExSankaku = kFalse;
    s.ExHyoko = kFalse;
    s.ExSanmei = kFalse;
    s.ExTozan = ClimbFilter::All;
}
