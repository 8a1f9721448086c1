#pragma once
// The one scanner of decimal numbers in text, shared by the data file items,
// NumberValue and Dms2Sec: each takes the parts it needs from it.
#include <QStringView>
#include <cstdint>

// The parts of the leading decimal number of a text.
struct DecimalParts {
    bool negative = false;  // a minus sign stood in front
    QStringView whole;      // digits before the point
    bool point = false;     // a decimal point followed the whole digits
    QStringView fraction;   // digits after the point
    bool hasExponent = false;
    int64_t exponent = 0;  // signed; its magnitude stops growing past 100000
};

// Blanks (spaces, tabs) skipped, then an optional sign, digits, an optional
// point with digits, and an optional exponent ("e" or "E", an optional sign
// and at least one digit). False when there is no digit before the
// exponent: the text does not begin with a number.
bool ScanDecimal(QStringView text, DecimalParts& out);
