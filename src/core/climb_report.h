#pragma once
// What the record window shows: progress on each famous list present in the
// database and the table of climbed summits, and that table as CSV.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

struct MtRecord;
struct State;

// "日本百名山", "日本二百名山", "日本三百名山" for 1, 2, 3; empty otherwise.
QString FamousListName(int code);
// Ken1, with Ken2 and Ken3 when given, joined with "・".
QString PrefectureText(const MtRecord& r);

struct ListProgress {
    int code = 0;     // Meizan: 1, 2, 3
    int climbed = 0;  // of the list's records in the database, those in the log
    int total = 0;    // the list's records in the database
};

// The lists with at least one record in the loaded database, by code.
std::vector<ListProgress> FamousListProgress(const State& s);

struct ClimbRow {
    QDate date;
    QString name;
    QString reading;
    int mtIndex = -1;  // MtData index, -1 when the summit is not in the loaded database
    float hyoko = 0;   // from the database
    QString ken;       // prefectures, joined with "・"
    int meizan = 0;
    QString memo;
    int32_t lat = 0, lon = 0;  // the log's position of the summit, y- and x-units
};

// Every summit of the log, in the log's order, with what the loaded
// database adds.
std::vector<ClimbRow> ClimbRows(const State& s);

// The table as written by the record window: UTF-8 CSV with a header.
QByteArray ClimbRowsCsv(const std::vector<ClimbRow>& rows);

// "日本百名山 37 / 100".
QString ProgressText(const ListProgress& p);
