// Rounding, number value and form, Dms2Sec and do2dot.
#include "core/report.h"
#include "core/units.h"
#include "recording_platform.h"

#include <QTest>
#include <cfloat>
#include <cmath>

// Pins down the numeric helpers, mostly with tables: a slot ending in _data adds the rows, and the
// slot of the same name without the ending runs once per row. Ties round to the even neighbour,
// and the range checks judge a value after rounding. The two angle parsers report failure
// differently: Dms2Sec clears a flag, while do2dot fills a Report that demands the end of the
// program.
class TestUnits : public QObject {
    Q_OBJECT
private slots:
    void roundEven_data();
    void roundEven();
    void roundSaturates();
    void fits_data();
    void fits();
    void numberValue_data();
    void numberValue();
    void numberForm_data();
    void numberForm();
    void dms2Sec_data();
    void dms2Sec();
    void dms2SecOverflow();
    void do2dot_data();
    void do2dot();
    void do2dotMalformedEndsProgram_data();
    void do2dotMalformedEndsProgram();
};

void TestUnits::roundEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    // 190.5 lies midway between 190 and 191 and goes down to the even 190; 191.5 goes up to 192.
    // Rounding halves away from zero would give 191 for the first.
    QTest::newRow("190.5") << 190.5 << 190;
    QTest::newRow("191.5") << 191.5 << 192;
    QTest::newRow("0.49") << 0.49 << 0;
    QTest::newRow("2.51") << 2.51 << 3;
    QTest::newRow("-0.5") << -0.5 << 0;
    // Every row is run through both the 32-bit and the 16-bit function, so no expected value may
    // leave the 16-bit range.
    QTest::newRow("32767.4") << 32767.4 << 32767;
}

void TestUnits::roundEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(RoundEven32(value), expected);
    QCOMPARE(int(RoundEven16(value)), expected);
}

void TestUnits::roundSaturates()
{
    QCOMPARE(RoundEven16(40000), int16_t(32767));
    QCOMPARE(RoundEven16(-40000), int16_t(-32768));
    QCOMPARE(RoundEven32(1e12), int32_t(2147483647));
    // Written as a difference because 2147483648 does not fit an int.
    QCOMPARE(RoundEven32(-1e12), int32_t(-2147483647 - 1));
    // A NaN lies beyond neither limit, so it gives 0 and not a saturated value.
    QCOMPARE(RoundEven32(std::nan("")), 0);
}

void TestUnits::fits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits16");
    QTest::addColumn<bool>("fits32");
    QTest::newRow("32767") << 32767.0 << true << true;
    // The tie between 32767 and 32768 goes to the even 32768, one past the 16-bit limit. In the
    // next row the even neighbour is -32768, which still fits.
    QTest::newRow("32767.5 rounds to 32768") << 32767.5 << false << true;
    QTest::newRow("-32768.5 rounds to -32768") << -32768.5 << true << true;
    QTest::newRow("40000") << 40000.0 << false << true;
    QTest::newRow("2^31") << 2147483648.0 << false << false;
    QTest::newRow("-2^31") << -2147483648.0 << false << true;
    QTest::newRow("nan") << std::nan("") << false << false;
}

void TestUnits::fits()
{
    QFETCH(double, value);
    QFETCH(bool, fits16);
    QFETCH(bool, fits32);
    QCOMPARE(FitsInt16(value), fits16);
    QCOMPARE(FitsInt32(value), fits32);
}

void TestUnits::numberValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("found");
    QTest::newRow("plain") << "3776" << 3776.0 << true;
    QTest::newRow("leading blanks") << "   42" << 42.0 << true;
    QTest::newRow("fraction") << " 2899.5m" << 2899.5 << true;
    QTest::newRow("negative") << "-5" << -5.0 << true;
    QTest::newRow("plus sign") << "+7" << 7.0 << true;
    QTest::newRow("point first") << ".25" << 0.25 << true;
    QTest::newRow("stops at second point") << "1.2.3" << 1.2 << true;
    // The "e" ends the number here, leaving 1. Dms2Sec differs: it accepts "3.52130e1".
    QTest::newRow("no exponent") << "1e39" << 1.0 << true;
    QTest::newRow("letters first") << "abc12" << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("sign only") << "-" << 0.0 << false;
    QTest::newRow("full-width digits") << "３７７６" << 0.0 << false;
}

void TestUnits::numberValue()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(bool, found);
    // Starts as the opposite of the expected flag, so the test fails if NumberValue leaves it
    // untouched.
    bool ok = !found;
    QCOMPARE(NumberValue(text, &ok), expected);
    QCOMPARE(ok, found);
}

void TestUnits::numberForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // A number without a minus sign gets a blank in its place, and zero does too.
    QTest::newRow("positive") << 3776.0 << " 3776";
    QTest::newRow("negative") << -5.0 << "-5";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("fraction") << 2899.5 << " 2899.5";
    // 2899.1f widened to double is 2899.10009765625. The form must show the digits that single
    // precision carries, not this tail.
    QTest::newRow("single precision digits") << double(2899.1f) << " 2899.1";
    QTest::newRow("big integer") << 10191600.0 << " 10191600";
}

void TestUnits::numberForm()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(NumberForm(value), expected);
}

void TestUnits::dms2Sec_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // Degrees, a point, then two digits each for minutes and seconds: 35 * 3600 + 21 * 60 + 30 =
    // 127290.
    QTest::newRow("35.2130") << "35.2130" << 127290;
    QTest::newRow("35.21") << "35.21" << 127260;
    QTest::newRow("35.2100") << "35.2100" << 127260;
    // Digits left out count as zeros on the right, so "2" means 20 minutes: 126000 + 1200 =
    // 127200.
    QTest::newRow("35.2 is 35 deg 20 min") << "35.2" << 127200;
    QTest::newRow("138.44") << "138.44" << 499440;
    QTest::newRow("30.45 s rounds down") << "35.213045" << 127290;
    QTest::newRow("30.5 s tie to even") << "35.21305" << 127290;
    QTest::newRow("31.5 s tie to even") << "35.21315" << 127292;
    QTest::newRow("30.51 s rounds up") << "35.213051" << 127291;
    QTest::newRow("30.50000 s tie") << "35.2130500" << 127290;
    QTest::newRow("35.4100") << "35.4100" << 128460;
    QTest::newRow("139.4500") << "139.4500" << 503100;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("half a second") << "0.00005" << 0;
    QTest::newRow("just over half a second") << "0.000051" << 1;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("negative") << "-35.2130" << -127290;
    QTest::newRow("leading blanks, trailing text") << "  35.2130N" << 127290;
    QTest::newRow("exponent form") << "3.52130e1" << 127290;
}

void TestUnits::dms2Sec()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    bool ok = false;
    QCOMPARE(Dms2Sec(text, &ok), expected);
    // The flag speaks of overflow, not of whether a number was found: "abc" gives 0 and still
    // leaves it true.
    QVERIFY(ok);
}

void TestUnits::dms2SecOverflow()
{
    bool ok = true;
    Dms2Sec(u"600000.00", &ok);  // 2.16e9 seconds
    QVERIFY(!ok);
    ok = true;
    Dms2Sec(u"99999999999999999999999", &ok);
    QVERIFY(!ok);
    ok = true;
    Dms2Sec(u"1e39", &ok);
    QVERIFY(!ok);
    ok = false;
    // The largest result that fits: 596523 * 3600 + 14 * 60 + 7 = 2147483647.
    QCOMPARE(Dms2Sec(u"596523.1407", &ok), 2147483647);
    QVERIFY(ok);
}

void TestUnits::do2dot_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    // Three-digit degrees give seconds times 19: 141 * 3600 * 19 = 9644400. Two-digit degrees stay
    // plain seconds, as in the next row: 46 * 3600 = 165600.
    QTest::newRow("141:00:00") << "141:00:00" << 9644400;
    QTest::newRow("46:00:00") << "46:00:00" << 165600;
    QTest::newRow("43:20:00") << "43:20:00" << 156000;
    QTest::newRow("126:00:00 is WorldX0") << "126:00:00" << 8618400;
    QTest::newRow("149:00:00 is WorldX1") << "149:00:00" << 10191600;
    QTest::newRow("seconds counted") << "35:21:30" << 127290;
    QTest::newRow("x seconds counted") << "138:44:01" << 9489379;
}

void TestUnits::do2dot()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    Report report;
    // The leading :: picks the free function; inside this class the bare name means the test slot.
    QCOMPARE(::do2dot(text, report), expected);
    QVERIFY(report.empty());
}

void TestUnits::do2dotMalformedEndsProgram_data()
{
    QTest::addColumn<QString>("text");
    // The rows above have their first colon as third or fourth character. Here it is the second,
    // and in the next row the fifth.
    QTest::newRow("colon at 2") << "5:00:00";
    QTest::newRow("colon at 5") << "1410:00:00";
    QTest::newRow("no colon") << "141";
    QTest::newRow("empty") << "";
}

void TestUnits::do2dotMalformedEndsProgram()
{
    QFETCH(QString, text);
    RecordingPlatform platform;
    Report report;
    QCOMPARE(::do2dot(text, report), 0);
    QVERIFY(report.mustEnd);
    // show returns false for a report that must end the program, and the recording platform files
    // its text under fatals, not under messages.
    QVERIFY(!platform.show(report));
    QCOMPARE(platform.fatals.size(), size_t(1));
    QCOMPARE(platform.fatals[0].text, QStringLiteral("緯度経度変換エラー in do2dot"));
    QCOMPARE(platform.fatals[0].icon, MsgIcon::None);
    QVERIFY(platform.messages.empty());
}

QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
