/*
 * Quotes fields for writing and splits such text back into records. Each CsvReader::next() call
 * moves pos_ and line_ past one record, so callers loop until atEnd(). After a false return the
 * position is left inside the faulty record, and reading should stop.
 */
#include "core/csv_text.h"

#include <QCoreApplication>

QString CsvQuoted(const QString& field)
{
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvLine(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& f : fields)
        quoted << CsvQuoted(f);
    return quoted.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

bool CsvReader::next(QStringList& fields, QString* error)
{
    fields.clear();
    // Taken before any field is read, so an error or a multi-line record is reported at its first
    // line.
    recordLine_ = line_;
    QString field;
    const qsizetype n = text_.size();
    for (;;) {
        // One field.
        field.clear();
        if (pos_ < n && text_[pos_] == u'"') {
            ++pos_;
            for (;;) {
                if (pos_ >= n) {
                    *error = QCoreApplication::translate("csv_text", "引用符が閉じていません");
                    return false;
                }
                const QChar c = text_[pos_++];
                if (c == u'"') {
                    // A doubled quote stands for one: "a""b" between quotes reads as a"b. A single
                    // one closes the field.
                    if (pos_ < n && text_[pos_] == u'"') {
                        field += c;
                        ++pos_;
                        continue;
                    }
                    break;
                }
                // Breaks inside quotes still count, or later line numbers would fall behind the
                // file.
                if (c == u'\n')
                    ++line_;
                field += c;
            }
            if (pos_ < n && text_[pos_] != u',' && text_[pos_] != u'\n'
                && !(text_[pos_] == u'\r' && pos_ + 1 < n && text_[pos_ + 1] == u'\n')
                && !(text_[pos_] == u'\r' && pos_ + 1 == n)) {
                *error = QCoreApplication::translate("csv_text", "引用符のあとに余計な文字があります");
                return false;
            }
        } else {
            while (pos_ < n && text_[pos_] != u',' && text_[pos_] != u'\n') {
                // CR ends the field only before LF or at the end of the text; elsewhere it is kept
                // as data.
                if (text_[pos_] == u'\r' && (pos_ + 1 == n || text_[pos_ + 1] == u'\n'))
                    break;
                if (text_[pos_] == u'"') {
                    *error = QCoreApplication::translate("csv_text", "引用符のない項目に引用符があります");
                    return false;
                }
                field += text_[pos_++];
            }
        }
        fields << field;
        // The end of the field.
        if (pos_ >= n)
            return true;
        // A comma promises another field, even at the end of the text: "a," gives "a" and an empty
        // field.
        if (text_[pos_] == u',') {
            ++pos_;
            continue;
        }
        if (text_[pos_] == u'\r')
            ++pos_;
        if (pos_ < n && text_[pos_] == u'\n') {
            ++pos_;
            ++line_;
        }
        return true;
    }
}
