// The town reader over arbitrary bytes: the count stays within bounds
// whatever the file holds. Ending the program for too many towns is an
// expected outcome.
#include "core/state.h"
#include "core/town_reader.h"
#include "fuzz_check.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static auto s = std::make_unique<State>();
    s->TownCount = 0;
    const TownReadResult r = ReadTownDataFromBytes(*s, QByteArrayView(data, qsizetype(size)));
    Check(r.report.mustEnd == (r.status == TownReadStatus::TooMany));
    Check(s->TownCount >= 0 && s->TownCount <= kMaxTowns);
    if (r.status != TownReadStatus::Read)
        Check(s->TownCount == 0);  // a failed read keeps the count
    return 0;
}
