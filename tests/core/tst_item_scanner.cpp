// The item scanner, the number items and the decoding of data files.
#include "core/item_scanner.h"
#include "core/text_decoding.h"
#include "csv_fixture.h"

#include <QTest>

namespace {

// Items of records of perRecord items each, "|"-joined; "<fail>" marks where
// the scanner refused an item.
QString Scan(const QString& text, int perRecord)
{
    ItemScanner scanner(text);
    QStringList items;
    while (!scanner.atEndOfData()) {
        for (int k = 0; k < perRecord; ++k) {
            QStringView item;
            if (!scanner.nextItem(item)) {
                items << QStringLiteral("<fail>");
                return items.join(u'|');
            }
            items << item.toString();
        }
    }
    return items.join(u'|');
}

}  // namespace

class TestItemScanner : public QObject {
    Q_OBJECT
private slots:
    void items_data();
    void items();
    void itemLengthIsBounded_data();
    void itemLengthIsBounded();
    void singleItem_data();
    void singleItem();
    void int16Item_data();
    void int16Item();
    void decoding_data();
    void decoding();
};

void TestItemScanner::items_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("perRecord");
    QTest::addColumn<QString>("expected");
    QTest::newRow("commas and CR LF") << "a,b\r\nc,d\r\n" << 2 << "a|b|c|d";
    QTest::newRow("lone CR and lone LF end items") << "a\rb\nc,d" << 2 << "a|b|c|d";
    QTest::newRow("line ends only separate") << "a,b,c\r\nd" << 2 << "a|b|c|d";
    QTest::newRow("quoted comma") << "\"a,b\",c\r\n" << 2 << "a,b|c";
    QTest::newRow("blanks before an item skipped") << "  a,\t b,  \"c\"" << 3 << "a|b|c";
    QTest::newRow("trailing blanks of unquoted dropped") << "a  ,b\t\r\n" << 2 << "a|b";
    QTest::newRow("blanks inside quotes kept") << "\" a \",b" << 2 << " a |b";
    QTest::newRow("text after closing quote discarded") << "\"a\"xyz,b" << 2 << "a|b";
    QTest::newRow("doubled quote ends the item") << "\"a\"\"b\",c" << 2 << "a|c";
    QTest::newRow("quote inside unquoted kept") << "a\"b,c" << 2 << "a\"b|c";
    QTest::newRow("empty items") << ",,\r\n" << 3 << "||";
    QTest::newRow("blank lines between records skipped") << "a,b\r\n\r\n  \r\n\nc,d\r\n\r\n" << 2 << "a|b|c|d";
    QTest::newRow("blank line inside a record is an empty item") << "a\r\n\r\nb" << 3 << "a||b";
    QTest::newRow("comma at end of file: empty last item") << "a," << 2 << "a|";
    QTest::newRow("cut short") << "a,b\r\nc" << 2 << "a|b|c|<fail>";
    QTest::newRow("cut short after comma and line end") << "a,\r\n" << 3 << "a||<fail>";
    QTest::newRow("unclosed quote at end") << "a,\"bc" << 2 << "a|<fail>";
    QTest::newRow("unclosed quote before line end") << "\"a\r\nb\",c" << 2 << "<fail>";
    QTest::newRow("NUL is an ordinary character") << QStringLiteral("a") + QChar(0) + QStringLiteral("b,c") << 2
                                                  << QStringLiteral("a") + QChar(0) + QStringLiteral("b|c");
    QTest::newRow("empty text") << "" << 2 << "";
}

void TestItemScanner::items()
{
    QFETCH(QString, text);
    QFETCH(int, perRecord);
    QFETCH(QString, expected);
    QCOMPARE(Scan(text, perRecord), expected);
}

void TestItemScanner::itemLengthIsBounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");
    const QString longest(4096, u'x');
    QTest::newRow("4096 characters") << longest << true;
    QTest::newRow("4096 characters quoted") << u'"' + longest + u'"' << true;
    QTest::newRow("4097 characters") << longest + u'x' << false;
    QTest::newRow("4097 characters quoted") << u'"' + longest + QStringLiteral("x\",1") << false;
    QTest::newRow("5 MB line") << QString(5 * 1024 * 1024, u'x') << false;
    QTest::newRow("5 MB quoted, unclosed") << u'"' + QString(5 * 1024 * 1024, u'x') << false;
}

void TestItemScanner::itemLengthIsBounded()
{
    QFETCH(QString, text);
    QFETCH(bool, kept);
    ItemScanner scanner(text);
    QVERIFY(!scanner.atEndOfData());
    QStringView item;
    QCOMPARE(scanner.nextItem(item), kept);
    if (kept)
        QCOMPARE(item.size(), 4096);
}

void TestItemScanner::singleItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<float>("expected");
    QTest::newRow("plain") << "3776" << true << 3776.0f;
    QTest::newRow("fraction") << " 2899.5" << true << 2899.5f;
    QTest::newRow("exponent") << "3.776e3" << true << 3776.0f;
    QTest::newRow("empty") << "" << true << 0.0f;
    QTest::newRow("not a number") << "高い" << true << 0.0f;
    QTest::newRow("number then text") << "12abc" << true << 12.0f;
    QTest::newRow("1e39 too large") << "1e39" << false << 0.0f;
    QTest::newRow("-1e39 too large") << "-1e39" << false << 0.0f;
    QTest::newRow("40 digits too large") << "1000000000000000000000000000000000000000" << false << 0.0f;
    QTest::newRow("huge exponent") << "1e999999999999" << false << 0.0f;
    QTest::newRow("tiny is zero") << "1e-999" << true << 0.0f;
    QTest::newRow("3.4e38 fits") << "3.4e38" << true << 3.4e38f;
}

void TestItemScanner::singleItem()
{
    QFETCH(QString, item);
    QFETCH(bool, fits);
    QFETCH(float, expected);
    float value = -1;
    QCOMPARE(SingleItemValue(item, value), fits);
    if (fits)
        QCOMPARE(value, expected);
}

void TestItemScanner::int16Item_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "10" << true << 10;
    QTest::newRow("empty") << "" << true << 0;
    QTest::newRow("text") << "なし" << true << 0;
    QTest::newRow("tie to even") << "2.5" << true << 2;
    QTest::newRow("32767") << "32767" << true << 32767;
    QTest::newRow("-32768") << "-32768" << true << -32768;
    QTest::newRow("32768") << "32768" << false << 0;
    QTest::newRow("Meizan 40000") << "40000" << false << 0;
    QTest::newRow("1e5") << "1e5" << false << 0;
}

void TestItemScanner::int16Item()
{
    QFETCH(QString, item);
    QFETCH(bool, fits);
    QFETCH(int, expected);
    int16_t value = -1;
    QCOMPARE(Int16ItemValue(item, value), fits);
    if (fits)
        QCOMPARE(int(value), expected);
}

void TestItemScanner::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CP932") << ToCp932(QStringLiteral("富士山,ﾃﾞｰﾀ,①\\~")) << QStringLiteral("富士山,ﾃﾞｰﾀ,①\\~");
    QTest::newRow("CP932 wave dash") << QByteArray("\x81\x60") << QStringLiteral("～");
    QTest::newRow("invalid byte, comma survives") << QByteArray("a\x80,b") << QStringLiteral("a\uFFFD,b");
    QTest::newRow("bad trail byte keeps the comma") << QByteArray("\x82,b") << QStringLiteral("\uFFFD,b");
    QTest::newRow("cut-short lead byte at end") << QByteArray("ab\x82") << QStringLiteral("ab\uFFFD");
    QTest::newRow("NUL byte") << QByteArray("a\0b", 3) << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFxyz") << QStringLiteral("xyz");
    QTest::newRow("valid UTF-8 multi-byte") << QStringLiteral("富士山,3776").toUtf8() << QStringLiteral("富士山,3776");
    QTest::newRow("ASCII only") << QByteArray("abc,1") << QStringLiteral("abc,1");
    QTest::newRow("overlong UTF-8 is read as CP932") << QByteArray("\xC0\xAF") << QStringLiteral("\uFF80\uFF6F");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestItemScanner::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(DecodeDataFile(bytes), expected);
}

QTEST_GUILESS_MAIN(TestItemScanner)
#include "tst_item_scanner.moc"
