#include "core/units.h"

#include "core/decimal_scan.h"
#include "core/report.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Nearest integer, ties to even; NaN reads as 0.
double NearestEven(double v)
{
    if (std::isnan(v))
        return 0;
    return std::nearbyint(v);  // the default rounding mode rounds ties to even
}

template <typename Int>
Int RoundSaturating(double v)
{
    const double r = NearestEven(v);
    if (r <= double(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (r >= double(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return Int(r);
}

template <typename Int>
bool Fits(double v)
{
    if (std::isnan(v))
        return false;
    const double r = std::nearbyint(v);
    return r >= double(std::numeric_limits<Int>::min()) && r <= double(std::numeric_limits<Int>::max());
}

// Value of a run of decimal digits, or -1 when it exceeds the limit.
int64_t DigitsValue(QStringView digits, int64_t limit)
{
    int64_t v = 0;
    for (QChar c : digits) {
        v = v * 10 + (c.unicode() - u'0');
        if (v > limit)
            return -1;
    }
    return v;
}

int DigitAt(QStringView digits, qsizetype i)
{
    return i < digits.size() ? digits[i].unicode() - u'0' : 0;
}

// Seconds of arc from exact decimal digits: D x 3600 + MM x 60 + SS, the
// further digits being the fraction of a second, rounded ties to even.
bool DmsFromDigits(const DecimalParts& d, int32_t& out)
{
    const int64_t kLimit = std::numeric_limits<int32_t>::max();
    const int64_t degrees = DigitsValue(d.whole, kLimit);
    if (degrees < 0)
        return false;
    const int64_t minutes = DigitAt(d.fraction, 0) * 10 + DigitAt(d.fraction, 1);
    const int64_t seconds = DigitAt(d.fraction, 2) * 10 + DigitAt(d.fraction, 3);
    int64_t total = degrees * 3600 + minutes * 60 + seconds;

    const QStringView rest = d.fraction.size() > 4 ? d.fraction.mid(4) : QStringView();
    if (!rest.isEmpty()) {
        const int first = DigitAt(rest, 0);
        bool anyAfterFirst = false;
        for (qsizetype i = 1; i < rest.size(); ++i)
            anyAfterFirst = anyAfterFirst || rest[i] != u'0';
        const bool tie = first == 5 && !anyAfterFirst;
        if (first > 5 || (first == 5 && anyAfterFirst) || (tie && total % 2 == 1))
            ++total;
    }
    if (total > kLimit)
        return false;
    out = int32_t(d.negative ? -total : total);
    return true;
}

}  // namespace

int32_t RoundEven32(double v)
{
    return RoundSaturating<int32_t>(v);
}

int16_t RoundEven16(double v)
{
    return RoundSaturating<int16_t>(v);
}

bool FitsInt16(double v)
{
    return Fits<int16_t>(v);
}

bool FitsInt32(double v)
{
    return Fits<int32_t>(v);
}

double NumberValue(QStringView text, bool* ok)
{
    DecimalParts d;
    const bool digits = ScanDecimal(text, d);
    if (ok)
        *ok = digits;
    if (!digits)
        return 0;
    // The exponent is not part of a number here: "2e3" is 2.
    std::string ascii = d.whole.toString().toStdString();
    if (d.point)
        ascii += '.' + d.fraction.toString().toStdString();
    double v = 0;
    if (std::from_chars(ascii.data(), ascii.data() + ascii.size(), v).ec != std::errc())
        return 0;  // out of range
    return d.negative ? -v : v;
}

QString NumberForm(double v)
{
    QString digits;
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        digits = QString::number(int64_t(v));
    else
        digits = QString::number(v, 'g', 7);  // a single-precision value's digits
    if (digits.startsWith(u'-'))
        return digits;
    return u' ' + digits;
}

int32_t Dms2Sec(QStringView text, bool* ok)
{
    if (ok)
        *ok = true;
    DecimalParts digits;
    if (!ScanDecimal(text, digits))
        return 0;

    QString fixedText;  // an exponent form written out in full
    if (digits.hasExponent) {
        // "3.52130e1": take the digits of the single-precision value.
        std::string ascii = text.trimmed().toString().toStdString();
        if (!ascii.empty() && ascii[0] == '+')
            ascii.erase(0, 1);
        float f = 0;
        const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), f);
        if (res.ec == std::errc::result_out_of_range || !std::isfinite(f)) {
            if (ok)
                *ok = false;
            return 0;
        }
        char buf[64];
        const auto written = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
        fixedText = QString::fromLatin1(buf, written.ptr - buf);
        ScanDecimal(fixedText, digits);
    }

    int32_t result = 0;
    if (!DmsFromDigits(digits, result)) {
        if (ok)
            *ok = false;
        return 0;
    }
    return result;
}

bool LongitudeUnits(QStringView text, int32_t& x)
{
    bool fits = false;
    const int64_t units = int64_t(Dms2Sec(text, &fits)) * kXUnitsPerSecond;
    if (!fits || !FitsInt32(double(units)))
        return false;
    x = int32_t(units);
    return true;
}

int32_t do2dot(QStringView text, Report& report)
{
    const qsizetype colon = text.indexOf(u':');
    const auto piece = [&](qsizetype from, qsizetype len) {
        return NumberValue(text.mid(std::min(from, text.size()), len));
    };
    if (colon == 3) {
        const double seconds = piece(0, 3) * 3600 + piece(4, 2) * 60 + piece(7, 2);
        return RoundEven32(double(kXUnitsPerSecond) * seconds);
    }
    if (colon == 2) {
        const double seconds = piece(0, 2) * 3600 + piece(3, 2) * 60 + piece(6, 2);
        return RoundEven32(seconds);
    }
    report.end(QCoreApplication::translate("units", "緯度経度変換エラー in do2dot"), MsgIcon::None);
    return 0;
}
