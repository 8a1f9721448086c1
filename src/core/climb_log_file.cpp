/*
 * Converts the climb log between its file form and a ClimbLog. ReadClimbLog() checks the file
 * itself and hands its bytes to ParseClimbLog(), which checks size, encoding and header before it
 * takes the records. The first fault ends the read with a Broken result, so a caller gets the
 * whole log or none of it. For a Broken result, KeepBrokenLog() has to run before
 * BrokenLogMessage(), whose text depends on whether the rename worked. The code here only names
 * the lock file; taking the lock is left to the caller.
 */
#include "core/climb_log_file.h"

#include "core/csv_text.h"
#include "core/units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

// The order is a contract: ParseClimbLog() compares the first record with this list and then takes
// fields by index, and ClimbLogBytes() writes its columns in the same sequence. Changing a name
// here makes existing files unreadable.
const QStringList kHeader{QStringLiteral("name"),      QStringLiteral("reading"), QStringLiteral("latitude"),
                          QStringLiteral("longitude"), QStringLiteral("date"),    QStringLiteral("memo")};

ClimbLogReadResult Broken(int line, const QString& reason)
{
    ClimbLogReadResult r;
    r.status = ClimbLogStatus::Broken;
    r.line = line;
    r.reason = reason;
    return r;
}

// The first line (from 1) that is not valid UTF-8, or 0 when all are.
int FirstInvalidUtf8Line(QByteArrayView bytes)
{
    int line = 1;
    qsizetype start = 0;
    // The bound is inclusive so that the piece after a last line feed is visited too, even when it
    // is empty. Splitting on the byte '\n' cannot cut a character, since the bytes of a multibyte
    // UTF-8 sequence are all 0x80 or above.
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // Stateless makes a sequence cut short by the end of the line an error of this line,
        // instead of being held back for more input.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(bytes.sliced(start, end - start));
        if (decoder.hasError())
            return line;
        start = end + 1;
        ++line;
    }
    return 0;
}

// D.MMSS text to y- or x-units; false unless it is a plain decimal with
// minutes and seconds below 60 and degrees within the limit.
bool PositionValue(const QString& text, int maxDegrees, int factor, int32_t& units)
{
    static const QRegularExpression form(QStringLiteral("^-?(\\d{1,3})(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    // Padding to four digits lets short fractions be checked as minutes and seconds: "35.5" gives
    // "5000", 50 minutes 0 seconds, while "35.6" gives "6000" and is refused for its 60 minutes.
    const QString fraction = (m.captured(2) + QStringLiteral("0000")).left(4);
    if (m.captured(1).toInt() > maxDegrees || fraction.left(2).toInt() >= 60 || fraction.mid(2, 2).toInt() >= 60)
        return false;
    bool ok = false;
    const int32_t seconds = Dms2Sec(text, &ok);
    if (!ok)
        return false;
    // Latitude passes a factor of 1, so y-units are the seconds themselves; longitude passes
    // kXUnitsPerSecond. The output is written only on success.
    units = seconds * factor;
    return true;
}

bool DateValue(const QString& text, QDate& date)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch())
        return false;
    // The pattern fixes the shape and isValid() the calendar: 2023-02-30 has the right shape but
    // is no day, so it is refused.
    date = QDate::fromString(text, Qt::ISODate);
    return date.isValid();
}

}  // namespace

QString ClimbLogPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Kumoro/climbs.csv");
}

QString ClimbLogLockPath(const QString& logPath)
{
    return logPath + QStringLiteral(".lock");
}

ClimbLogReadResult ReadClimbLog(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a link whose target is gone. Such a link must not
    // count as Missing, so it goes on to the next test and is reported as Broken.
    if (!info.exists() && !info.isSymLink())
        return {};
    // Tested before opening, because opening something like a named pipe could block.
    if (!info.isFile())
        return Broken(0, QCoreApplication::translate("climb_log_file", "通常のファイルではありません"));
    if (info.size() > kMaxClimbLogBytes)
        return Broken(
            0,
            QCoreApplication::translate("climb_log_file", "ファイルが大きすぎます（%1 バイト、上限 %2 バイト）")
                .arg(info.size())
                .arg(kMaxClimbLogBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Broken(0, QCoreApplication::translate("climb_log_file", "開けません（%1）").arg(file.errorString()));
    // One byte more than the bound tells a file that grew meanwhile.
    const QByteArray bytes = file.read(kMaxClimbLogBytes + 1);
    // A failed read() also returns an empty array, which ParseClimbLog() would accept as an empty
    // log. Without this test a read error would look like a log with no climbs.
    if (file.error() != QFileDevice::NoError)
        return Broken(0, QCoreApplication::translate("climb_log_file", "読めません（%1）").arg(file.errorString()));
    return ParseClimbLog(bytes);
}

ClimbLogReadResult ParseClimbLog(QByteArrayView bytes)
{
    if (bytes.size() > kMaxClimbLogBytes)
        return Broken(0,
                      QCoreApplication::translate("climb_log_file", "ファイルが大きすぎます（上限 %1 バイト）")
                          .arg(kMaxClimbLogBytes));
    ClimbLogReadResult result;
    result.status = ClimbLogStatus::Read;
    // An empty file is a valid empty log. It has to be caught here, since the reader would
    // otherwise return one empty field and the header test would fail.
    if (bytes.isEmpty())
        return result;
    // Must come before fromUtf8(), which puts replacement characters in place of bad bytes without
    // reporting them; a later save would then make the damage permanent.
    if (const int line = FirstInvalidUtf8Line(bytes))
        return Broken(line,
                      QCoreApplication::translate("climb_log_file", "UTF-8 の文字として読めないバイトがあります"));
    QString text = QString::fromUtf8(bytes);
    // A byte order mark left in the text would join the first header field and make the comparison
    // with kHeader fail.
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);

    // The reader keeps only a view, so text must stay alive and unchanged until the loop ends.
    CsvReader reader(text);
    QStringList fields;
    QString error;
    if (!reader.next(fields, &error))
        return Broken(reader.recordLine(), error);
    if (fields != kHeader)
        return Broken(1,
                      QCoreApplication::translate("climb_log_file", "見出しの行が %1 ではありません")
                          .arg(kHeader.join(QLatin1Char(','))));

    // The line end of the last record is consumed with it, so a file ending in CR LF yields no
    // extra empty record.
    while (!reader.atEnd()) {
        if (!reader.next(fields, &error))
            return Broken(reader.recordLine(), error);
        // For a memo with line breaks this is the line where the record starts, not where it ends.
        const int line = reader.recordLine();
        if (fields.size() == 1 && fields[0].isEmpty())
            continue;  // an empty line
        if (fields.size() != kHeader.size())
            return Broken(line,
                          QCoreApplication::translate("climb_log_file", "項目が %1 個あります（%2 個のはずです）")
                              .arg(fields.size())
                              .arg(kHeader.size()));
        ClimbEntry entry;
        entry.Sanmei = fields[0];
        entry.Yomi = fields[1];
        entry.Memo = fields[5];
        // The name is half of what identifies a summit in the log, so it is required; an empty
        // reading or memo is accepted.
        if (entry.Sanmei.isEmpty())
            return Broken(line, QCoreApplication::translate("climb_log_file", "山名がありません"));
        if (entry.Sanmei.size() > kMaxClimbNameLength || entry.Yomi.size() > kMaxClimbNameLength)
            return Broken(line,
                          QCoreApplication::translate("climb_log_file", "山名か読みが %1 字を超えています")
                              .arg(kMaxClimbNameLength));
        if (entry.Memo.size() > kMaxClimbMemoLength)
            return Broken(
                line,
                QCoreApplication::translate("climb_log_file", "メモが %1 字を超えています").arg(kMaxClimbMemoLength));
        if (!PositionValue(fields[2], 90, 1, entry.Lat))
            return Broken(
                line, QCoreApplication::translate("climb_log_file", "緯度 \"%1\" が正しくありません").arg(fields[2]));
        if (!PositionValue(fields[3], 180, kXUnitsPerSecond, entry.Lon))
            return Broken(
                line, QCoreApplication::translate("climb_log_file", "経度 \"%1\" が正しくありません").arg(fields[3]));
        if (!DateValue(fields[4], entry.Date))
            return Broken(line,
                          QCoreApplication::translate("climb_log_file", "日付 \"%1\" が正しくありません（YYYY-MM-DD）")
                              .arg(fields[4]));
        // set() would replace the earlier entry, silently losing one of the two climbs at the next
        // save, so the duplicate has to be found first.
        if (result.log.find(entry.Sanmei, entry.Lat, entry.Lon))
            return Broken(line,
                          QCoreApplication::translate("climb_log_file", "同じ山（山名と位置）が二度記録されています"));
        result.log.set(entry);
    }
    return result;
}

// Name, reading and memo are quoted because they may hold commas, quotes or line breaks; positions
// and dates cannot. Each entry needs a valid date: an invalid one prints as empty text, which
// DateValue() refuses on the next read.
QByteArray ClimbLogBytes(const ClimbLog& log)
{
    QString text = kHeader.join(QLatin1Char(',')) + QLatin1String("\r\n");
    for (const ClimbEntry& e : log.entries()) {
        text += CsvQuoted(e.Sanmei) + QLatin1Char(',') + CsvQuoted(e.Yomi) + QLatin1Char(',') + LatText(e.Lat)
            + QLatin1Char(',') + LonText(e.Lon) + QLatin1Char(',') + e.Date.toString(Qt::ISODate) + QLatin1Char(',')
            + CsvQuoted(e.Memo) + QLatin1String("\r\n");
    }
    return text.toUtf8();
}

SaveResult WriteClimbLog(const QString& path, const ClimbLog& log)
{
    return SaveWholeFile(path, ClimbLogBytes(log), true);
}

QString KeepBrokenLog(const QString& path, const QDate& today, QString* error)
{
    const QString base = path + QStringLiteral(".broken-") + today.toString(Qt::ISODate);
    QString target = base;
    // The names tried are "….broken-2024-05-01", then the same with "-2", "-3" and so on. The link
    // test catches a dangling link, which exists() reports as absent.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    if (!QDir().rename(path, target)) {
        *error = QCoreApplication::translate("climb_log_file", "%1 の名前を変えられません")
                     .arg(QDir::toNativeSeparators(path));
        return QString();
    }
    return target;
}

QString BrokenLogMessage(const QString& path, const ClimbLogReadResult& r, const QString& keptAs,
                         const QString& keepError)
{
    QString text = QCoreApplication::translate("climb_log_file", "登頂記録のファイルを読めませんでした。\r\n")
        + QDir::toNativeSeparators(path) + QStringLiteral("\r\n");
    if (r.line > 0)
        text += QCoreApplication::translate("climb_log_file", "%1 行目: ").arg(r.line);
    text += r.reason + QStringLiteral("\r\n\r\n");
    // An empty keptAs means that the rename failed; only then is keepError used.
    if (!keptAs.isEmpty())
        text += QCoreApplication::translate("climb_log_file",
                                            "元のファイルは\r\n%1\r\nとしてそのまま残し、新しい記録を始めます。")
                    .arg(QDir::toNativeSeparators(keptAs));
    else
        text += QCoreApplication::translate(
                    "climb_log_file", "%1。\r\n元のファイルを上書きしないよう、この実行中の登頂記録は保存しません。")
                    .arg(keepError);
    return text;
}
