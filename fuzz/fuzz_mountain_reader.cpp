// The mountain database reader over arbitrary bytes: the state stays
// consistent whatever the file holds. Ending the program for too many
// records is an expected outcome.
#include "core/mountain_reader.h"
#include "core/state.h"
#include "fuzz_check.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static auto s = std::make_unique<State>();
    // A state that holds an earlier database of 3 records, 2 extracted.
    s->MtCount = 3;
    s->ExtCount = 2;
    s->ExtIndex[0] = 0;
    s->ExtIndex[1] = 2;
    const MtReadResult r = ReadMtDataFromBytes(*s, QByteArrayView(data, qsizetype(size)));
    Check(r.report.mustEnd == (r.status == MtReadStatus::TooMany));
    if (r.status == MtReadStatus::TooMany) {
        Check(s->MtCount == 3 && s->ExtCount == 2);
        return 0;
    }
    if (r.status == MtReadStatus::ReadError) {
        // A failed read keeps the earlier counts and extraction.
        Check(s->MtCount == 3 && s->ExtCount == 2 && s->ExtIndex[0] == 0 && s->ExtIndex[1] == 2);
        return 0;
    }
    Check(r.report.empty() == (r.status == MtReadStatus::Read));
    Check(s->MtCount >= 0 && s->MtCount <= kMaxMountains);
    Check(s->ExtCount == s->MtCount);
    for (int i = 0; i < s->ExtCount; ++i)
        Check(s->ExtIndex[size_t(i)] == i);
    for (int i = 0; i < s->MtCount; ++i)
        Check(s->MtData[size_t(i)].Lat != 0);
    return 0;
}
