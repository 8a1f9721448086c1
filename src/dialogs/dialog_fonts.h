#pragma once
// The two Japanese UI faces, named explicitly and sized in pixels (the
// layouts assume 120 dpi: 10.8 pt = 18 px, 10.2 pt = 17 px, 9 pt = 15 px).
#include <QFont>
#include <QString>

// Proportional face.
inline QFont PGothicFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Fixed-pitch face.
inline QFont GothicFont(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
