#pragma once
// What a Japanese input method types into a number box, read as the ASCII
// a number reader expects.
#include <QDate>
#include <QString>
#include <QStringView>

// Full-width digits, the full-width hyphen-minus and the minus sign become
// ASCII digits and '-', the ideographic space a plain space; every other
// character stays as typed.
QString AsciiFromFullWidth(QStringView text);

// A whole date as people type it: 2023-08-10, 2023/8/10, 2023.8.10,
// 2023年8月10日 or 20230810, in half- or full-width digits. Anything else,
// or a day the calendar does not have, gives an invalid date.
QDate TypedDate(QStringView text);
