#include "core/item_scanner.h"

#include "core/decimal_scan.h"
#include "core/units.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool IsLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool IsSeparator(QChar c)
{
    return c == u',' || IsLineEnd(c);
}

// The leading number of a number item, exponent included, as a double.
// Digits beyond what a double can tell apart do not change the value, so the
// ASCII copy is capped; its length only bounds the work per item.
double LeadingNumber(QStringView item)
{
    DecimalParts d;
    if (!ScanDecimal(item, d))
        return 0;
    constexpr qsizetype kMaxDigits = 40;
    std::string ascii;
    const qsizetype kept = std::min(d.whole.size(), kMaxDigits);
    for (QChar c : d.whole.first(kept))
        ascii += char(c.unicode());
    // Whole-part digits left out of the copy move into the exponent.
    const int64_t exponent = d.exponent + (d.whole.size() - kept);
    if (d.point) {
        ascii += '.';
        for (QChar c : d.fraction) {
            if (ascii.size() >= size_t(2 * kMaxDigits))
                break;
            ascii += char(c.unicode());
        }
    }
    if (exponent != 0)
        ascii += 'e' + std::to_string(exponent);
    double v = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large is infinite, too small is zero.
        v = exponent > 0 ? HUGE_VAL : 0.0;
    }
    return d.negative ? -v : v;
}

}  // namespace

bool ItemScanner::atEndOfData()
{
    while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_])))
        ++pos_;
    afterComma_ = false;
    return pos_ >= text_.size();
}

bool ItemScanner::nextItem(QStringView& item)
{
    const qsizetype n = text_.size();
    while (pos_ < n && IsBlank(text_[pos_]))
        ++pos_;
    if (pos_ >= n) {
        item = QStringView();
        const bool emptyLastItem = afterComma_;
        afterComma_ = false;
        return emptyLastItem;
    }

    if (text_[pos_] == u'"') {
        const qsizetype start = ++pos_;
        while (pos_ < n && text_[pos_] != u'"' && !IsLineEnd(text_[pos_]))
            ++pos_;
        if (pos_ >= n || text_[pos_] != u'"')
            return false;  // no closing quote
        item = text_.sliced(start, pos_ - start);
        ++pos_;
        while (pos_ < n && !IsSeparator(text_[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && !IsSeparator(text_[pos_]))
            ++pos_;
        qsizetype end = pos_;
        while (end > start && IsBlank(text_[end - 1]))
            --end;
        item = text_.sliced(start, end - start);
    }
    skipSeparator();
    // An item this long is not data the program can use; keeping it whole
    // would make every later use of it (drawing a town name, showing a
    // guide) slow. The record is a read error.
    return item.size() <= kMaxItemLength;
}

void ItemScanner::skipSeparator()
{
    afterComma_ = false;
    if (pos_ >= text_.size())
        return;
    const QChar c = text_[pos_++];
    if (c == u',')
        afterComma_ = true;
    else if (c == u'\r' && pos_ < text_.size() && text_[pos_] == u'\n')
        ++pos_;
}

bool SingleItemValue(QStringView item, float& value)
{
    const double v = LeadingNumber(item);
    if (!(std::fabs(v) <= double(FLT_MAX)))
        return false;
    value = float(v);
    return std::isfinite(value);  // a value just above FLT_MAX rounds to infinity
}

bool Int16ItemValue(QStringView item, int16_t& value)
{
    const double v = LeadingNumber(item);
    if (!FitsInt16(v))
        return false;
    value = RoundEven16(v);
    return true;
}
