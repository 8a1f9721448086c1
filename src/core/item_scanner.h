#pragma once
// The items of the comma-separated data files (mountain database, towns).
//
// Items are separated by commas; a line end (CR LF, a lone CR or a lone LF)
// also ends an item. How the scanner settles the finer points:
// - Spaces and tabs in front of an item are skipped.
// - Spaces and tabs at the end of an unquoted item are dropped.
// - An item that begins with a double quote is quoted: its text runs to the
//   next double quote and may hold commas. There is no escape for a quote
//   inside it (a doubled quote ends the item). Whatever stands between the
//   closing quote and the next separator is discarded.
// - A quoted item whose closing quote is missing before the line end or the
//   end of the file is an error: the read fails rather than swallowing the
//   following items into one.
// - A double quote inside an unquoted item is an ordinary character.
// - At the start of a record, blank lines (line ends, spaces and tabs) are
//   skipped, so blank lines between records and at the end of the file do
//   not count as items. Inside a record a blank line is an empty item.
// - After a comma, the end of the file ends one last, empty item; asking for
//   an item when the file ended after a line end (or was empty) fails: the
//   record is cut short.
// - A NUL character is an ordinary character of an item.
// - An item longer than kMaxItemLength characters is an error, as is a
//   missing closing quote.
// Scanning is a single pass over the text, linear in its length.
#include <QStringView>
#include <cstdint>

constexpr qsizetype kMaxItemLength = 4096;

class ItemScanner {
public:
    explicit ItemScanner(QStringView text) : text_(text) { }

    // Skips blank lines and blanks in front of the next record; true when
    // nothing is left.
    bool atEndOfData();

    // The next item's text. False when there is none (the data ended), when
    // a quoted item has no closing quote, or when the item is too long.
    bool nextItem(QStringView& item);

private:
    void skipSeparator();

    QStringView text_;
    qsizetype pos_ = 0;
    bool afterComma_ = false;
};

// The number value of a number item: blanks skipped, then the longest
// leading number (sign, digits, point, fraction, exponent). A text that is
// not a number reads as 0. False when the number does not fit the item's
// type: a single-precision real, or a signed 16-bit integer (rounded, ties to
// even).
bool SingleItemValue(QStringView item, float& value);
bool Int16ItemValue(QStringView item, int16_t& value);
