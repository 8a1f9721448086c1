#include "csv_fixture.h"

#include <QFile>
#include <QStringList>
#include <iconv.h>
#include <sys/stat.h>
#include <vector>

QByteArray ToCp932(const QString& text, bool* ok)
{
    if (ok)
        *ok = false;
    QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty()) {
        if (ok)
            *ok = true;
        return {};
    }
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    std::vector<char> out(size_t(utf8.size()) * 2 + 16);
    char* in = utf8.data();
    size_t inLeft = size_t(utf8.size());
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == size_t(-1) || inLeft != 0)
        return {};
    if (ok)
        *ok = true;
    return QByteArray(out.data(), outPtr - out.data());
}

QString WriteFixtureFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QString WriteCp932File(const QTemporaryDir& dir, const QString& name, const QString& text)
{
    bool ok = false;
    const QByteArray bytes = ToCp932(text, &ok);
    if (!ok)
        qFatal("WriteCp932File: text not representable in CP932");
    return WriteFixtureFile(dir, name, bytes);
}

QString WriteUtf8File(const QTemporaryDir& dir, const QString& name, const QString& text, bool withBom)
{
    QByteArray bytes = withBom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    bytes += text.toUtf8();
    return WriteFixtureFile(dir, name, bytes);
}

namespace {

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

}  // namespace

QString MountainLine(const MountainRow& r)
{
    const QStringList items{
        Quoted(r.Sanmei), Quoted(r.Yomi), Quoted(r.Sanmei2), Quoted(r.Yomi2), r.Hyoko,
        Quoted(r.Ken1),   Quoted(r.Ken2), Quoted(r.Ken3),    r.Meizan,        r.Sankaku,
        Quoted(r.Map25),  Quoted(r.Map5), Quoted(r.Map20),   r.Lat,           r.Lon,
        Quoted(r.Guide),
    };
    return items.join(u',') + QStringLiteral("\r\n");
}

QString MountainLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        MountainRow row;
        row.Sanmei = QStringLiteral("山%1").arg(i + 1);
        row.Yomi = QStringLiteral("やま%1").arg(i + 1);
        row.Hyoko = QString::number(500 + (i * 37) % 3300);
        row.Meizan = QString::number(i % 5);
        row.Sankaku = QString::number(QList<int>{10, 11, 2, 3, 4, 0}[i % 6]);
        // 31°N..44°N, 130°E..145°E, minutes and seconds kept below 60.
        row.Lat = QStringLiteral("%1.%2%3")
                      .arg(31 + i % 14)
                      .arg(i % 60, 2, 10, QChar(u'0'))
                      .arg((i * 7) % 60, 2, 10, QChar(u'0'));
        row.Lon = QStringLiteral("%1.%2%3")
                      .arg(130 + i % 16)
                      .arg((i * 11) % 60, 2, 10, QChar(u'0'))
                      .arg((i * 13) % 60, 2, 10, QChar(u'0'));
        text += MountainLine(row);
    }
    return text;
}

QString TownLine(const QString& name, const QString& lat, const QString& lon, const QString& level)
{
    return Quoted(name) + u',' + lat + u',' + lon + u',' + level + QStringLiteral("\r\n");
}

QString TownLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += TownLine(QStringLiteral("町%1").arg(i + 1),
                         QStringLiteral("%1.%2").arg(31 + i % 14).arg(i % 60, 2, 10, QChar(u'0')),
                         QStringLiteral("%1.%2").arg(130 + i % 16).arg((i * 7) % 60, 2, 10, QChar(u'0')),
                         QString::number(1 + i % 3));
    return text;
}

QString MakeFifo(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile::remove(path);
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qWarning("mkfifo %s failed", qPrintable(path));
    return path;
}
