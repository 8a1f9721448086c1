#pragma once
// What a Japanese input method types into a number box, read as the ASCII
// a number reader expects.
#include <QString>
#include <QStringView>

// Full-width digits, the full-width hyphen-minus and the minus sign become
// ASCII digits and '-', the ideographic space a plain space; every other
// character stays as typed.
QString AsciiFromFullWidth(QStringView text);
