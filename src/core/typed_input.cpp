#include "core/typed_input.h"

#include <QRegularExpression>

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

QDate TypedDate(QStringView text)
{
    static const QRegularExpression separated(
        QStringLiteral("^([0-9]{4})\\s*[-/.／．年]\\s*([0-9]{1,2})\\s*[-/.／．月]\\s*([0-9]{1,2})\\s*日?$"));
    static const QRegularExpression packed(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})$"));
    const QString ascii = AsciiFromFullWidth(text).trimmed();
    QRegularExpressionMatch m = separated.match(ascii);
    if (!m.hasMatch())
        m = packed.match(ascii);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}
