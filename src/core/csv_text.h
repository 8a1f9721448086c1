#pragma once
// RFC 4180 CSV text for the files Kumoro writes itself (the climb log, the
// record table): fields quoted with doubled quotes, records ended by CR LF.
#include <QString>
#include <QStringList>
#include <QStringView>

// A field in double quotes, inner quotes doubled.
QString CsvQuoted(const QString& field);
// The fields joined by commas and ended with CR LF; every field is quoted.
QString CsvLine(const QStringList& fields);

// Reads records one at a time. A record ends at LF or CR LF outside quotes;
// a quoted field may hold commas, quotes (doubled) and line breaks.
class CsvReader {
public:
    explicit CsvReader(QStringView text) : text_(text) { }

    bool atEnd() const { return pos_ >= text_.size(); }
    // The line the last record started on, counted from 1.
    int recordLine() const { return recordLine_; }
    // The next record's fields; false (with the reason) for a quote that is
    // not closed or text after a closing quote.
    bool next(QStringList& fields, QString* error);

private:
    QStringView text_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int recordLine_ = 0;
};
