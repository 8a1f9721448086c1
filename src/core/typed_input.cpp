#include "core/typed_input.h"

QString AsciiFromFullWidth(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            out += QChar(u'0' + (u - u'０'));
        else if (u == u'－' || u == u'−')
            out += QLatin1Char('-');
        else if (u == u'\u3000')
            out += QLatin1Char(' ');
        else
            out += c;
    }
    return out;
}
