#pragma once
// Data files for tests: CP932 or UTF-8 files written into a temporary
// directory from UTF-8 text, and the lines of a mountain database or a town
// file built from readable fields.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Text to CP932 bytes through iconv. Characters that CP932 cannot hold make
// the conversion fail (an empty result and ok false), so a fixture never
// holds other bytes than the test meant.
QByteArray ToCp932(const QString& text, bool* ok = nullptr);

// Writes bytes to dir/name and returns the path.
QString WriteFixtureFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);
QString WriteCp932File(const QTemporaryDir& dir, const QString& name, const QString& text);
// Makes a FIFO dir/name (nothing ever writes to it) and returns the path.
QString MakeFifo(const QTemporaryDir& dir, const QString& name);
QString WriteUtf8File(const QTemporaryDir& dir, const QString& name, const QString& text, bool withBom = false);

// One summit as the texts of its 16 items. Text items are written in double
// quotes, number items bare, as the database files have them.
struct MountainRow {
    QString Sanmei = QStringLiteral("富士山");
    QString Yomi = QStringLiteral("ふじさん");
    QString Sanmei2;
    QString Yomi2;
    QString Hyoko = QStringLiteral("3776");
    QString Ken1 = QStringLiteral("静岡県");
    QString Ken2 = QStringLiteral("山梨県");
    QString Ken3 = QStringLiteral("*");
    QString Meizan = QStringLiteral("1");
    QString Sankaku = QStringLiteral("2");
    QString Map25 = QStringLiteral("富士山");
    QString Map5 = QStringLiteral("富士山");
    QString Map20 = QStringLiteral("甲府");
    QString Lat = QStringLiteral("35.2139");
    QString Lon = QStringLiteral("138.4339");
    QString Guide = QStringLiteral("日本の最高峰");
};

// The record as one line ending in CR LF.
QString MountainLine(const MountainRow& row);

// count distinct well-formed summits "山1", "山2", ... spread over Japan,
// one per line.
QString MountainLines(int count);

// One town line ending in CR LF: "name",lat,lon,level.
QString TownLine(const QString& name, const QString& lat, const QString& lon, const QString& level);

// count distinct towns "町1", "町2", ..., one per line.
QString TownLines(int count);
