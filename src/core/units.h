#pragma once
// World units, rounding and the number conversions used everywhere.
#include <QString>
#include <QStringView>
#include <cstdint>

struct Report;

// A second of arc of longitude is 19 x-units; a y-unit is a second of
// latitude.
constexpr int kXUnitsPerSecond = 19;

// One scroll-bar step is 60 world units on either axis.
constexpr int kScrollUnit = 60;

// Real to integer: nearest, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Values outside the target range saturate; callers that must reject them
// check with FitsInt16 / FitsInt32 first.
int32_t RoundEven32(double v);
int16_t RoundEven16(double v);
bool FitsInt16(double v);  // true when RoundEven of v fits 16 bits
bool FitsInt32(double v);

// The number value of a text: leading blanks skipped, the longest leading
// decimal number (sign, digits, point, fraction) taken; 0 when the text does
// not begin with a number. ok (when given) tells whether a number was found.
double NumberValue(QStringView text, bool* ok = nullptr);

// Number form for the user interface: " 3776", "-5", " 2899.5", " 0".
QString NumberForm(double v);

// D.MMSS text (as written in a data file) to whole seconds of arc, taken
// from the decimal digits of the text so that no binary rounding enters:
// "35.2130" -> 127290, "35.21" -> 127260, "35.213045" -> 127290.
// Text that is not a number gives 0. ok is false when the value does not fit.
int32_t Dms2Sec(QStringView text, bool* ok = nullptr);

// x-units of a D.MMSS longitude text; false when they do not fit 32 bits.
bool LongitudeUnits(QStringView text, int32_t& x);

// "DDD:MM:SS" to x-units or "DD:MM:SS" to y-units. A malformed text gives 0
// and adds "緯度経度変換エラー in do2dot" to the report as the message that
// ends the program.
int32_t do2dot(QStringView text, Report& report);
