// The climb log reader over arbitrary bytes: it never crashes, a log it
// accepts is written back to bytes it reads as the same log, and a broken
// one names a line within the text.
#include "core/climb_log_file.h"
#include "fuzz_check.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool SameEntries(const ClimbLog& a, const ClimbLog& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const ClimbEntry& x = a.entries()[size_t(i)];
        const ClimbEntry& y = b.entries()[size_t(i)];
        if (x.Sanmei != y.Sanmei || x.Yomi != y.Yomi || x.Lat != y.Lat || x.Lon != y.Lon || x.Date != y.Date
            || x.Memo != y.Memo)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const ClimbLogReadResult r = ParseClimbLog(bytes);
    if (r.status == ClimbLogStatus::Broken) {
        Check(!r.reason.isEmpty());
        Check(r.line >= 0 && r.line <= bytes.count('\n') + 1);
        return 0;
    }
    Check(r.status == ClimbLogStatus::Read);
    const ClimbLogReadResult again = ParseClimbLog(ClimbLogBytes(r.log));
    Check(again.status == ClimbLogStatus::Read);
    Check(SameEntries(r.log, again.log));
    return 0;
}
