#include "core/decimal_scan.h"

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

bool ScanDecimal(QStringView text, DecimalParts& out)
{
    out = DecimalParts();
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        out.negative = text[i++] == u'-';
    const qsizetype wholeStart = i;
    while (i < n && IsDigit(text[i]))
        ++i;
    out.whole = text.sliced(wholeStart, i - wholeStart);
    if (i < n && text[i] == u'.') {
        out.point = true;
        const qsizetype fractionStart = ++i;
        while (i < n && IsDigit(text[i]))
            ++i;
        out.fraction = text.sliced(fractionStart, i - fractionStart);
    }
    if (out.whole.isEmpty() && out.fraction.isEmpty())
        return false;
    if (i + 1 < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            negativeExponent = text[j++] == u'-';
        if (j < n && IsDigit(text[j])) {
            int64_t e = 0;
            for (; j < n && IsDigit(text[j]); ++j)
                if (e < 100000)
                    e = e * 10 + (text[j].unicode() - u'0');
            out.hasExponent = true;
            out.exponent = negativeExponent ? -e : e;
        }
    }
    return true;
}
