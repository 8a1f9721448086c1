// The plain XML reader: what it reads it reads as QXmlStreamReader does,
// and it gives up at whatever it does not read, faults included.
#include "core/plain_xml_reader.h"

#include <QTest>
#include <QXmlStreamReader>

namespace {

// Every element with its namespace and "lat" attribute; the text of <t>.
template <class Reader>
void trace(Reader& xml, QString& out)
{
    // Writes an element, then its children by recursion, so that equal strings mean equal
    // structure: <a/> gives "<a||></>". The three values go in by one arg call, so a "%1" inside a
    // value is not replaced in turn.
    out += QStringLiteral("<%1|%2|%3>")
               .arg(xml.name(), xml.namespaceUri(), xml.attributes().value(QLatin1StringView("lat")));
    if (xml.name() == u"t") {
        // The two readers take different arguments here, and only the branch for the current one
        // is compiled. By default QXmlStreamReader reports an error at a child element, so it is
        // told to skip children, which the plain reader does by itself.
        if constexpr (std::is_same_v<Reader, QXmlStreamReader>)
            out += xml.readElementText(QXmlStreamReader::SkipChildElements);
        else
            out += xml.readElementText();
        // Reading the text has already consumed the end tag; going on into the loop would read the
        // siblings of <t> as its children.
        return;
    }
    // The loop ends at this element's own end tag, as each nested call consumes its child
    // completely.
    while (xml.readNextStartElement())
        trace(xml, out);
    out += QStringLiteral("</>");
}

// The trace by the plain reader, or "gave up".
QString plainTrace(const QByteArray& xml)
{
    PlainXmlReader reader(xml);
    QString out;
    if (reader.readRoot())
        trace(reader, out);
    // The order matters: the epilog is read only when the root went through without error. A fault
    // after the root still discards the whole trace, however much was read.
    return reader.hasError() || !reader.readEpilog() ? QStringLiteral("gave up") : out;
}

QString fullTrace(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    QString out;
    if (reader.readNextStartElement())
        trace(reader, out);
    // The trace stops at the end of the root, so the rest is read here to bring out errors that
    // come after it.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? QStringLiteral("error") : out;
}

}  // namespace

class TestPlainXmlReader : public QObject {
    Q_OBJECT
private slots:
    void readsAsTheFullReader_data();
    void readsAsTheFullReader();
    void givesUp_data();
    void givesUp();
};

void TestPlainXmlReader::readsAsTheFullReader_data()
{
    QTest::addColumn<QByteArray>("xml");
    // The prefix p is bound to urn:q on p:f alone, so p:g after it must be back at urn:p; likewise
    // <e/> is in urn:a again after <c>.
    QTest::newRow("namespaces: default, prefixed, redeclared, undone at the end")
        << QByteArray("<a xmlns=\"urn:a\" xmlns:p=\"urn:p\"><p:b lat=\"1\"/><c xmlns=\"urn:c\"><d/></c><e/>"
                      "<p:f xmlns:p=\"urn:q\"/><p:g/></a>");
    // "]]" is plain text as long as no ">" follows, and the line ends \r\n and \r must both come
    // out as \n.
    QTest::newRow("text: references, CDATA, line ends, a child skipped") << QByteArray(
        "<a><t> x &lt;&gt;&amp;&quot;&apos;&#65;&#x1F5FB; <![CDATA[<&\r\n]]>\r\ny\rz<u>no</u>]] </t></a>");
    // Literal white space in a value becomes spaces, but the line feed written as &#10; stays a
    // line feed.
    QTest::newRow("values: white space, references, quotes")
        << QByteArray("<a lat=\"\t1\r\n2&#10;&amp;'\"><b lat='\"x\"'/></a>");
    QTest::newRow("declaration, byte order mark, comments around")
        << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--x-->\n<a><!-- - --><t>北岳</t></a>\n"
                      "<!--y-->\n");
    QTest::newRow("empty root") << QByteArray("<a/>");
}

void TestPlainXmlReader::readsAsTheFullReader()
{
    QFETCH(QByteArray, xml);
    const QString full = fullTrace(xml);
    // Two faults must not pass as agreement: an input the full reader rejects does not belong in
    // this table.
    QVERIFY(full != u"error");
    QCOMPARE(plainTrace(xml), full);
}

// Some of these are well-formed XML that the plain reader leaves to others, such as the doctype,
// the processing instruction and the name outside ASCII; the rest are faults. Both must end the
// same way.
void TestPlainXmlReader::givesUp_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>");
    QTest::newRow("another encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a/>");
    QTest::newRow("processing instruction") << QByteArray("<a><?p x?></a>");
    QTest::newRow("undeclared entity") << QByteArray("<a>&nbsp;</a>");
    QTest::newRow("not a character") << QByteArray("<a>&#0;</a>");
    QTest::newRow("control character") << QByteArray("<a>\x01</a>");
    // 0xC3 opens a two-byte sequence, but 0x28 cannot continue one.
    QTest::newRow("bad UTF-8") << QByteArray("<a>\xC3\x28</a>");
    QTest::newRow("end tag of another") << QByteArray("<a><b></a></b>");
    QTest::newRow("cut short") << QByteArray("<a><b>");
    QTest::newRow("attribute twice") << QByteArray("<a x=\"1\" x=\"2\"/>");
    QTest::newRow("attributes not apart") << QByteArray("<a x=\"1\"y=\"2\"/>");
    QTest::newRow("undeclared prefix") << QByteArray("<p:a/>");
    QTest::newRow("double dash in a comment") << QByteArray("<a><!-- a -- b --></a>");
    QTest::newRow("CDATA end in text") << QByteArray("<a>]]></a>");
    QTest::newRow("less-than in a value") << QByteArray("<a x=\"<\"/>");
    QTest::newRow("name outside ASCII") << QByteArray("<山/>");
    // Here and in the next row the root itself reads without error, so only readEpilog can notice
    // what follows.
    QTest::newRow("text after the root") << QByteArray("<a/>x");
    QTest::newRow("second root") << QByteArray("<a/><b/>");
    QTest::newRow("nothing") << QByteArray();
}

void TestPlainXmlReader::givesUp()
{
    QFETCH(QByteArray, xml);
    QCOMPARE(plainTrace(xml), QStringLiteral("gave up"));
}

QTEST_GUILESS_MAIN(TestPlainXmlReader)
#include "tst_plain_xml_reader.moc"
