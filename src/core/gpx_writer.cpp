/*
 * Turns the summits of the current extraction into a GPX document and saves it. GpxBytes walks
 * ExtIndex, looks each record up in MtData and builds the whole text in memory; WriteGpx hands
 * those bytes to SaveWholeFile and returns its result. DecimalDegrees also serves the mountain
 * list's CSV, so a change to its format shows in both exports.
 */
#include "core/gpx_writer.h"

#include "core/climb_report.h"
#include "core/state.h"
#include "core/units.h"

#include <QXmlStreamWriter>

namespace {

QString Description(const MtRecord& r)
{
    if (r.Yomi.isEmpty())
        return PrefectureText(r);
    return r.Yomi + QLatin1Char(' ') + PrefectureText(r);
}

}  // namespace

QString DecimalDegrees(int64_t seconds)
{
    // The sign is taken off first and put back as text, because the integer division below loses
    // it under one degree: -1 second gives micro 278 and "-0.000278".
    const bool negative = seconds < 0;
    const int64_t a = negative ? -seconds : seconds;
    // micro-degrees = seconds * 1e6 / 3600 = seconds * 2500 / 9, rounded.
    const int64_t micro = (a * 2500 * 2 + 9) / 18;
    return QStringLiteral("%1%2.%3")
        .arg(negative && micro != 0 ? QStringLiteral("-") : QString())
        .arg(micro / 1000000)
        .arg(micro % 1000000, 6, 10, QLatin1Char('0'));
}

QByteArray GpxBytes(const State& s)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("gpx"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.topografix.com/GPX/1/1"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("creator"), QStringLiteral("Kumoro"));
    for (int i = 0; i < s.ExtCount && i < int(s.ExtIndex.size()); ++i) {
        // An index outside the loaded records is skipped rather than read from MtData.
        const int index = s.ExtIndex[size_t(i)];
        if (index < 0 || index >= s.MtCount)
            continue;
        const MtRecord& r = s.MtData[size_t(index)];
        xml.writeStartElement(QStringLiteral("wpt"));
        xml.writeAttribute(QStringLiteral("lat"), DecimalDegrees(r.Lat));
        xml.writeAttribute(QStringLiteral("lon"), DecimalDegrees(r.Lon / kXUnitsPerSecond));
        // GPX 1.1 fixes the order of a waypoint's children: ele, time, name, desc, type. A new
        // element has to go in at its place in that order.
        xml.writeTextElement(QStringLiteral("ele"), NumberForm(r.Hyoko).trimmed());
        if (const ClimbEntry* climb = s.Climbs.find(r))
            xml.writeTextElement(QStringLiteral("time"),
                                 climb->Date.toString(Qt::ISODate) + QStringLiteral("T00:00:00Z"));
        xml.writeTextElement(QStringLiteral("name"), r.Sanmei);
        xml.writeTextElement(QStringLiteral("desc"), Description(r));
        if (const QString list = FamousListName(r.Meizan); !list.isEmpty())
            xml.writeTextElement(QStringLiteral("type"), list);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

SaveResult WriteGpx(const QString& path, const State& s)
{
    return SaveWholeFile(path, GpxBytes(s));
}

QString GpxFileName(const State& s, const QDate& today)
{
    static const QString lists[3] = {QStringLiteral("百名山"), QStringLiteral("二百名山"), QStringLiteral("三百名山")};
    const QString day = today.toString(Qt::ISODate);
    // The range test also guards the array index: level 2 reads lists[1] and gives "二百名山_" and the
    // day.
    if (s.ExMeizan == kTrue && s.MeizanLevel >= 1 && s.MeizanLevel <= 3)
        return lists[s.MeizanLevel - 1] + u'_' + day + QStringLiteral(".gpx");
    return QStringLiteral("kumoro_") + day + QStringLiteral(".gpx");
}
