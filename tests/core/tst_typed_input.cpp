// Numbers and dates as a Japanese input method types them.
#include "core/typed_input.h"

#include <QtTest>

// Checks TypedDate against a table of typed strings. Qt Test runs typedDate once for each row that
// typedDate_data adds, and the row carries the text and the date expected from it. An invalid
// QDate stands for text that must be refused, so both outcomes go through the same comparison.
class TestTypedInput : public QObject {
    Q_OBJECT
private slots:
    void typedDate_data();
    void typedDate();
};

void TestTypedInput::typedDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");  // invalid: not a whole date
    QTest::newRow("ISO") << "2023-08-10" << QDate(2023, 8, 10);
    QTest::newRow("slashes, short month") << "2023/8/10" << QDate(2023, 8, 10);
    QTest::newRow("dots, short day") << "2023.12.1" << QDate(2023, 12, 1);
    QTest::newRow("kanji") << "2023年8月10日" << QDate(2023, 8, 10);
    QTest::newRow("kanji without 日") << "2023年8月10" << QDate(2023, 8, 10);
    QTest::newRow("eight digits") << "20230810" << QDate(2023, 8, 10);
    QTest::newRow("full-width") << "２０２３－０８－１０" << QDate(2023, 8, 10);
    QTest::newRow("full-width slashes") << "２０２３／８／１０" << QDate(2023, 8, 10);
    QTest::newRow("blanks around") << " 2023-08-10 " << QDate(2023, 8, 10);
    QTest::newRow("leap day") << "2024-02-29" << QDate(2024, 2, 29);
    QTest::newRow("no such day") << "2023-02-29" << QDate();
    QTest::newRow("month 13") << "2023-13-01" << QDate();
    QTest::newRow("two-digit year") << "23-08-10" << QDate();
    QTest::newRow("year and month only") << "2023-08" << QDate();
    QTest::newRow("three-digit day") << "2023-08-100" << QDate();
    // One digit short of the eight-digit form, so nothing settles where the month ends and the day
    // begins.
    QTest::newRow("seven digits") << "2023081" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestTypedInput::typedDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // QDate() equals another null date, so a refused text passes here too.
    QCOMPARE(TypedDate(text), date);
}

QTEST_GUILESS_MAIN(TestTypedInput)
#include "tst_typed_input.moc"
