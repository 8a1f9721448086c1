#include "core/gpx_reader.h"

#include "core/plain_xml_reader.h"
#include "core/regular_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace {

GpxReadResult failure(const QString& path, const QString& reason)
{
    GpxReadResult r;
    r.message = QCoreApplication::translate("gpx_reader", "GPSログを読めません。") + QLatin1Char('\r') + path
        + QLatin1Char('\r') + reason;
    return r;
}

bool isGpxNamespace(QStringView ns)
{
    return ns.isEmpty() || ns == u"http://www.topografix.com/GPX/1/1" || ns == u"http://www.topografix.com/GPX/1/0";
}

// As QStringView::toDouble, which is slow enough to be most of a large
// file's reading: a plain number is read with from_chars, and toDouble
// judges whatever that does not read whole.
bool number(QStringView text, double& value)
{
    text = text.trimmed();
    // from_chars takes a minus but no plus.
    const bool plus = text.startsWith(u'+');
    const QStringView body = plus ? text.mid(1) : text;
    char ascii[64];
    if (body.size() < qsizetype(sizeof ascii) && !(plus && (body.startsWith(u'+') || body.startsWith(u'-')))) {
        qsizetype n = 0;
        for (const QChar c : body) {
            if (c.unicode() >= 0x80)
                break;
            ascii[n++] = char(c.unicode());
        }
        if (n == body.size()) {
            const auto [end, error] = std::from_chars(ascii, ascii + n, value);
            if (error == std::errc() && end == ascii + n)
                return std::isfinite(value);
        }
    }
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

int digits(QStringView t, qsizetype at, int n, bool& ok)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = at + i < t.size() ? t[at + i] : QChar();
        if (c < u'0' || c > u'9') {
            ok = false;
            return 0;
        }
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// <trkpt lat="1" lon="1"/> and a line end.
constexpr size_t kLeastPointBytes = 25;

// The GPX structure over either reader: PlainXmlReader for the plain files
// almost every log is, QXmlStreamReader for the rest and for every fault.
template <class Reader>
class Parser {
public:
    Parser(Reader& xml, GpsTrack& track) : xml_(xml), track_(track) { }

    // Empty when the file was read; else the reason.
    QString run();
    // True when the plain reader read the whole file as a GPS log.
    bool runPlain();

private:
    bool ours() const { return xml_.namespaceUri() == ns_; }
    void fail(const QString& reason)
    {
        if (reason_.isEmpty())
            reason_ = reason;
        xml_.raiseError(reason);
    }
    QString text()
    {
        if constexpr (std::is_same_v<Reader, QXmlStreamReader>)
            return xml_.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else
            return xml_.readElementText().trimmed();
    }
    void gpx();
    void metadata();
    void track();
    void route();
    void segment(QStringView pointName);
    bool position(double& lat, double& lon);
    void point();
    void waypoint();
    // Takes the text of a <name> element as the name, unless one is set.
    bool nameInto(QString& name)
    {
        if (!ours() || xml_.name() != u"name")
            return false;
        const QString t = text();
        if (name.isEmpty())
            name = t;
        return true;
    }
    void beginSegment() { track_.segmentStarts.push_back(int(track_.points.size())); }
    void endSegment()
    {
        if (!track_.segmentStarts.empty() && track_.segmentStarts.back() == int(track_.points.size()))
            track_.segmentStarts.pop_back();
    }

    Reader& xml_;
    GpsTrack& track_;
    QString ns_;
    QString reason_;
    QString fileTitle_;
};

template <class Reader>
bool Parser<Reader>::runPlain()
{
    if (!xml_.readRoot() || xml_.name() != u"gpx" || !isGpxNamespace(xml_.namespaceUri()))
        return false;
    ns_ = xml_.namespaceUri().toString();
    gpx();
    if (xml_.hasError() || !xml_.readEpilog() || track_.points.empty())
        return false;
    if (track_.name.isEmpty())
        track_.name = fileTitle_;
    return true;
}

template <class Reader>
QString Parser<Reader>::run()
{
    bool started = false;
    while (!xml_.atEnd() && !xml_.hasError()) {
        const auto token = xml_.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml_.name() != u"gpx" || !isGpxNamespace(xml_.namespaceUri()))
                return QCoreApplication::translate("gpx_reader", "GPXのファイルではありません。");
            started = true;
            ns_ = xml_.namespaceUri().toString();
            gpx();
            break;
        }
        if (token == QXmlStreamReader::StartDocument
                ? !xml_.documentVersion().isEmpty()
                : token != QXmlStreamReader::Invalid && token != QXmlStreamReader::Characters)
            started = true;  // a declaration, comment or doctype: it is XML
    }
    if (!reason_.isEmpty())
        return reason_;
    if (xml_.hasError()) {
        if (!started)
            return QCoreApplication::translate("gpx_reader", "XMLのファイルではありません。");
        return QCoreApplication::translate("gpx_reader", "%1 行目でXMLが壊れています。").arg(xml_.lineNumber());
    }
    if (!started)
        return QCoreApplication::translate("gpx_reader", "XMLのファイルではありません。");
    // What follows the root must still be well-formed.
    while (!xml_.atEnd())
        xml_.readNext();
    if (xml_.hasError())
        return QCoreApplication::translate("gpx_reader", "%1 行目でXMLが壊れています。").arg(xml_.lineNumber());
    if (track_.points.empty())
        return QCoreApplication::translate("gpx_reader", "位置の記録がありません。");
    if (track_.name.isEmpty())
        track_.name = fileTitle_;
    return {};
}

template <class Reader>
void Parser<Reader>::gpx()
{
    while (xml_.readNextStartElement()) {
        const auto name = xml_.name();
        if (!ours())
            xml_.skipCurrentElement();
        else if (name == u"trk")
            track();
        else if (name == u"rte")
            route();
        else if (name == u"wpt")
            waypoint();
        else if (name == u"metadata")
            metadata();
        else if (!nameInto(fileTitle_))  // GPX 1.0 keeps the file's name here
            xml_.skipCurrentElement();
    }
}

template <class Reader>
void Parser<Reader>::metadata()
{
    while (xml_.readNextStartElement()) {
        if (!nameInto(fileTitle_))
            xml_.skipCurrentElement();
    }
}

template <class Reader>
void Parser<Reader>::track()
{
    while (xml_.readNextStartElement()) {
        const auto name = xml_.name();
        if (nameInto(track_.name))
            continue;
        if (ours() && name == u"trkseg")
            segment(u"trkpt");
        else
            xml_.skipCurrentElement();
    }
}

template <class Reader>
void Parser<Reader>::route()
{
    beginSegment();
    while (xml_.readNextStartElement()) {
        const auto name = xml_.name();
        if (nameInto(track_.name))
            continue;
        if (ours() && name == u"rtept")
            point();
        else
            xml_.skipCurrentElement();
    }
    endSegment();
}

template <class Reader>
void Parser<Reader>::segment(QStringView pointName)
{
    beginSegment();
    while (xml_.readNextStartElement()) {
        if (ours() && xml_.name() == pointName)
            point();
        else
            xml_.skipCurrentElement();
    }
    endSegment();
}

template <class Reader>
bool Parser<Reader>::position(double& lat, double& lon)
{
    const auto& attributes = xml_.attributes();
    if (!number(attributes.value(QLatin1StringView("lat")), lat)
        || !number(attributes.value(QLatin1StringView("lon")), lon) || lat < -90 || lat > 90 || lon < -180
        || lon > 180) {
        fail(QCoreApplication::translate("gpx_reader", "%1 行目の緯度経度が範囲外です。").arg(xml_.lineNumber()));
        return false;
    }
    return true;
}

template <class Reader>
void Parser<Reader>::point()
{
    GpsPoint p;
    if (!position(p.lat, p.lon))
        return;
    while (xml_.readNextStartElement()) {
        const auto name = xml_.name();
        if (ours() && name == u"ele") {
            double ele = 0;
            if (number(text(), ele))
                p.ele = ele;
        } else if (ours() && name == u"time") {
            int64_t ms = 0;
            if (ParseGpxTime(text(), ms))
                p.timeMs = ms;
        } else
            xml_.skipCurrentElement();
    }
    if (!xml_.hasError())
        track_.points.push_back(p);
}

template <class Reader>
void Parser<Reader>::waypoint()
{
    GpsWaypoint w;
    if (!position(w.lat, w.lon))
        return;
    while (xml_.readNextStartElement()) {
        if (ours() && xml_.name() == u"name")
            w.name = text();
        else
            xml_.skipCurrentElement();
    }
    track_.waypoints.push_back(w);
}

}  // namespace

bool ParseGpxTime(QStringView t, int64_t& ms)
{
    t = t.trimmed();
    bool ok = t.size() >= 19 && t[4] == u'-' && t[7] == u'-' && (t[10] == u'T' || t[10] == u't' || t[10] == u' ')
        && t[13] == u':' && t[16] == u':';
    const int year = digits(t, 0, 4, ok), month = digits(t, 5, 2, ok), day = digits(t, 8, 2, ok);
    const int hour = digits(t, 11, 2, ok), minute = digits(t, 14, 2, ok), second = digits(t, 17, 2, ok);
    if (!ok || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return false;
    qsizetype at = 19;
    int64_t fraction = 0;
    if (at < t.size() && t[at] == u'.') {
        int scale = 100;
        ++at;
        const qsizetype first = at;
        while (at < t.size() && t[at] >= u'0' && t[at] <= u'9') {
            fraction += (t[at].unicode() - u'0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == first)
            return false;
    }
    int offsetMinutes = 0;
    if (at < t.size()) {
        if ((t[at] == u'Z' || t[at] == u'z') && at + 1 == t.size()) {
            ++at;
        } else if ((t[at] == u'+' || t[at] == u'-') && t.size() - at == 6 && t[at + 3] == u':') {
            const int sign = t[at] == u'-' ? -1 : 1;
            const int h = digits(t, at + 1, 2, ok), m = digits(t, at + 4, 2, ok);
            if (!ok || h > 14 || m > 59)
                return false;
            offsetMinutes = sign * (h * 60 + m);
            at = t.size();
        } else
            return false;
    }
    if (!QDate::isValid(year, month, day))
        return false;
    const int64_t seconds =
        daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - offsetMinutes * 60;
    ms = seconds * 1000 + fraction;
    return true;
}

GpxReadResult ParseGpx(const QByteArray& bytes, const QString& path)
{
    GpxReadResult result;
    result.track.path = path;
    // Room for as many points as the file could hold: pages never written
    // to take no memory, and the points are never moved.
    result.track.points.reserve(size_t(bytes.size()) / kLeastPointBytes + 1);
    PlainXmlReader plain(bytes);
    if (!Parser(plain, result.track).runPlain()) {
        result.track = GpsTrack();
        result.track.path = path;
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&buffer);
        xml.setEntityExpansionLimit(kGpxEntityExpansionLimit);
        const QString reason = Parser(xml, result.track).run();
        if (!reason.isEmpty())
            return failure(path, reason);
    }
    if (result.track.name.isEmpty())
        result.track.name = QFileInfo(path).fileName();
    result.ok = true;
    return result;
}

GpxReadResult ReadGpxFile(const QString& path)
{
    QByteArray bytes;
    switch (ReadRegularFile(path, kMaxGpxFileBytes, bytes)) {
    case RegularFileStatus::Read: break;
    case RegularFileStatus::Missing:
        return failure(path, QCoreApplication::translate("gpx_reader", "ファイルが見つかりません。"));
    case RegularFileStatus::NotRegular:
        return failure(path, QCoreApplication::translate("gpx_reader", "通常のファイルではありません。"));
    case RegularFileStatus::TooLarge:
        return failure(path, QCoreApplication::translate("gpx_reader", "ファイルが大きすぎます（上限 64 MB）。"));
    case RegularFileStatus::Failed:
        return failure(path, QCoreApplication::translate("gpx_reader", "読み込み中にエラーが発生しました。"));
    }
    return ParseGpx(bytes, path);
}
