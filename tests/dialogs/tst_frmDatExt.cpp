/*
 * Drives the extraction dialog through its child widgets, looked up by object name, and checks
 * what reaches the State handed to it. Parameters (elevation bounds, level, the chkSan boxes) are
 * written to the State while they are edited; the switches that turn criteria on are written by
 * cmdExt and cleared by cmdAllData, and both buttons extract again and refresh the counts. The
 * constructor loads the widgets from the State, so a test prepares the State first and builds the
 * dialog afterwards. Help requests are collected in a RecordingPlatform, where a test can count
 * and compare them.
 */
#include "child_widget.h"
#include "core/extraction.h"
#include "core/state.h"
#include "dialogs/frmDatExt.h"
#include "recording_platform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The lookup result is used unchecked, so name has to be the object name of a QLabel inside dlg.
QString PanelText(QWidget* dlg, const char* name)
{
    return Child<QLabel>(dlg, QString::fromLatin1(name))->text();
}

}  // namespace

// Qt Test calls init before each test and each data row, so edits made by one run do not reach the
// next. platform_ lives as long as the test object and therefore has to be cleared there. Dialogs
// write into *s_ and are local to their test, which ends them before init replaces the State.
class TestFrmDatExt : public QObject {
    Q_OBJECT

    QTemporaryDir appDir_;
    std::unique_ptr<State> s_;
    RecordingPlatform platform_;

    // Three summits as a database read leaves them: all extracted.
    void LoadThreeMountains()
    {
        // The values are spread so that a criterion splits the set: a lower bound of 1500 leaves
        // two summits, 2500 leaves one, and each summit has its own Meizan level. Sankaku is 3 for
        // all of them.
        const float hyoko[3] = {1000.0f, 2000.0f, 3000.0f};
        const int16_t meizan[3] = {1, 2, 3};
        for (int i = 0; i < 3; ++i) {
            s_->MtData[i].Hyoko = hyoko[i];
            s_->MtData[i].Meizan = meizan[i];
            s_->MtData[i].Sankaku = 3;
        }
        s_->MtCount = 3;
        s_->ExtCount = 3;
        // ExtIndex holds positions in MtData; with nothing filtered out, entry i is simply i.
        for (int i = 0; i < 3; ++i)
            s_->ExtIndex[i] = static_cast<int16_t>(i);
    }

private slots:
    void init()
    {
        s_ = std::make_unique<State>();
        s_->AppDir = appDir_.path() + QLatin1Char('/');
        InitDefaults(*s_);
        platform_.clear();
        LoadThreeMountains();
    }

    void freshStartShowsDefaults()
    {
        frmDatExt dlg(*s_, platform_);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("データ抽出"));
        for (const char* name : {"chkMeizan", "chkSankaku", "chkHyoko", "chkSanmei"})
            QVERIFY2(!Child<QCheckBox>(&dlg, QString::fromLatin1(name))->isChecked(), name);
        QVERIFY(!Child<QCheckBox>(&dlg, "chkSanmei")->isEnabled());

        // Levels count from 1 and the radio buttons from 0, so MeizanLevel 1 selects optMeizan0.
        QVERIFY(Child<QRadioButton>(&dlg, "optMeizan0")->isChecked());
        for (int i = 0; i < 3; ++i)
            QVERIFY(!Child<QRadioButton>(&dlg, QStringLiteral("optMeizan%1").arg(i))->isEnabled());
        for (int i = 0; i < 6; ++i) {
            auto* box = Child<QCheckBox>(&dlg, QStringLiteral("chkSan%1").arg(i));
            QVERIFY(!box->isChecked());
            QVERIFY(!box->isEnabled());
        }

        auto* low = Child<QLineEdit>(&dlg, "txtHyokoL");
        auto* high = Child<QLineEdit>(&dlg, "txtHyokoH");
        // A number that is not negative is shown with a blank in the place of the sign, hence " 0"
        // and " 4000"; the count panels follow the same pattern.
        QCOMPARE(low->text(), QStringLiteral(" 0"));
        QCOMPARE(high->text(), QStringLiteral(" 4000"));
        QVERIFY(!low->isEnabled());
        QVERIFY(!high->isEnabled());
        auto* name = Child<QLineEdit>(&dlg, "txtSanmei");
        QCOMPARE(name->text(), QStringLiteral("*"));
        QVERIFY(!name->isEnabled());

        QCOMPARE(PanelText(&dlg, "pnlExtNum"), QStringLiteral("抽出データ件数　 3件"));
        QCOMPARE(PanelText(&dlg, "pnlMotoNum"), QStringLiteral("　元データ件数　 3件"));
        // Loading writes back only what the variables already hold.
        QCOMPARE(s_->HyokoL, int16_t(0));
        QCOMPARE(s_->HyokoH, int16_t(4000));
        QCOMPARE(s_->MeizanLevel, int16_t(1));
    }

    void loadShowsCriteriaSwitchedOn()
    {
        s_->ExMeizan = kTrue;
        s_->MeizanLevel = 3;
        s_->ExSankaku = kTrue;
        // A mixed pattern, so that a box wired to the wrong flag shows up in the loop below.
        s_->SanFlag = {kTrue, 0, 0, kTrue, 0, kTrue};
        s_->ExHyoko = kTrue;
        // A negative bound is legal and fills the sign's place itself: the field reads "-5" with
        // no blank before it.
        s_->HyokoL = -5;
        s_->HyokoH = 3000;
        frmDatExt dlg(*s_, platform_);

        QVERIFY(Child<QCheckBox>(&dlg, "chkMeizan")->isChecked());
        QVERIFY(Child<QRadioButton>(&dlg, "optMeizan2")->isChecked());
        QVERIFY(Child<QRadioButton>(&dlg, "optMeizan0")->isEnabled());
        QVERIFY(Child<QCheckBox>(&dlg, "chkSankaku")->isChecked());
        for (int i = 0; i < 6; ++i) {
            auto* box = Child<QCheckBox>(&dlg, QStringLiteral("chkSan%1").arg(i));
            QVERIFY(box->isEnabled());
            QCOMPARE(box->isChecked(), s_->SanFlag[i] == kTrue);
        }
        QVERIFY(Child<QCheckBox>(&dlg, "chkHyoko")->isChecked());
        QCOMPARE(Child<QLineEdit>(&dlg, "txtHyokoL")->text(), QStringLiteral("-5"));
        QVERIFY(Child<QLineEdit>(&dlg, "txtHyokoH")->isEnabled());
        QCOMPARE(s_->MeizanLevel, int16_t(3));
    }

    // Covers the split between parameters and switches over two dialogs on one State: the first is
    // left by cmdExit, the second has to show the edited parameters but none of the switches.
    void parameterEditsWriteAtOnceAndOutliveTheDialog()
    {
        {
            frmDatExt dlg(*s_, platform_);
            Child<QCheckBox>(&dlg, "chkHyoko")->setChecked(true);
            // The text is parsed on each change, so no button or focus change is needed before
            // HyokoL is read.
            Child<QLineEdit>(&dlg, "txtHyokoL")->setText(QStringLiteral("1500"));
            QCOMPARE(s_->HyokoL, int16_t(1500));
            Child<QCheckBox>(&dlg, "chkSankaku")->setChecked(true);
            Child<QCheckBox>(&dlg, "chkSan4")->setChecked(true);
            QCOMPARE(s_->SanFlag[4], kTrue);
            Child<QRadioButton>(&dlg, "optMeizan1")->setChecked(true);
            QCOMPARE(s_->MeizanLevel, int16_t(2));
            Child<QPushButton>(&dlg, "cmdExit")->click();
        }
        // Without "抽出" the switches and the extraction stay as they were.
        QCOMPARE(s_->ExHyoko, kFalse);
        QCOMPARE(s_->ExSankaku, kFalse);
        QCOMPARE(s_->ExtCount, int16_t(3));

        frmDatExt again(*s_, platform_);
        // The field is filled from the stored number, not from the typed text, so "1500" comes
        // back with the blank for the sign.
        QCOMPARE(Child<QLineEdit>(&again, "txtHyokoL")->text(), QStringLiteral(" 1500"));
        QVERIFY(!Child<QCheckBox>(&again, "chkHyoko")->isChecked());
        QVERIFY(Child<QCheckBox>(&again, "chkSan4")->isChecked());
        QVERIFY(Child<QRadioButton>(&again, "optMeizan1")->isChecked());

        // The next "抽出" uses the range edited earlier.
        Child<QCheckBox>(&again, "chkHyoko")->setChecked(true);
        // The range is now 1500 to 4000, which keeps the summits at 2000 and 3000. chkSan4 is
        // ticked too, but it does not filter because chkSankaku is off.
        Child<QPushButton>(&again, "cmdExt")->click();
        QCOMPARE(s_->ExtCount, int16_t(2));
        QCOMPARE(PanelText(&again, "pnlExtNum"), QStringLiteral("抽出データ件数　 2件"));
    }

    void meizanBoxTakesTheSelectedList()
    {
        frmDatExt dlg(*s_, platform_);
        auto* opt2 = Child<QRadioButton>(&dlg, "optMeizan2");
        opt2->setChecked(true);  // selectable from code while disabled
        // Puts the State out of step with the selected button on purpose. Ticking chkMeizan must
        // then take the level from the button again: optMeizan2 gives 3. If it only enabled the
        // buttons, the level would stay 1.
        s_->MeizanLevel = 1;
        Child<QCheckBox>(&dlg, "chkMeizan")->setChecked(true);
        QCOMPARE(s_->MeizanLevel, int16_t(3));
        QVERIFY(opt2->isEnabled());
        Child<QCheckBox>(&dlg, "chkMeizan")->setChecked(false);
        QVERIFY(!opt2->isEnabled());
        // Ticking and unticking the box never went through cmdExt, so the stored switch is still
        // off.
        QCOMPARE(s_->ExMeizan, kFalse);
    }

    // Pins how typed text becomes a whole number. Blanks before or between digits are skipped,
    // full-width digits and minus signs count like the plain ones, and reading stops at the first
    // character that cannot continue the number. Text that does not begin with a number gives 0.
    void elevationText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("letters only") << "abc" << 0;
        QTest::newRow("unit after number") << "1200m" << 1200;
        QTest::newRow("leading blanks") << "   3776" << 3776;
        QTest::newRow("blanks inside") << "2 500" << 2500;
        // 2500.5 lies midway between two integers and goes to the even one, 2500, while 2501.5
        // goes to 2502. Rounding halves up would give 2501 here.
        QTest::newRow("half to even down") << "2500.5" << 2500;
        QTest::newRow("half to even up") << "2501.5" << 2502;
        QTest::newRow("negative") << "-20" << -20;
        QTest::newRow("empty") << "" << 0;
        // 40000 does not fit an int16_t, whose largest value is 32767. The bound keeps the 777
        // that elevationText stored beforehand instead of wrapping round to 40000 - 65536 =
        // -25536.
        QTest::newRow("out of 16 bits keeps previous") << "40000" << 777;
        QTest::newRow("largest") << "32767" << 32767;
        // As a Japanese input method types them.
        QTest::newRow("full-width digits") << "３０００" << 3000;
        QTest::newRow("full-width minus") << "－２０" << -20;
        QTest::newRow("minus sign") << "−２０" << -20;
        QTest::newRow("ideographic space") << "\u3000２\u3000５００" << 2500;
        QTest::newRow("full-width unit after number") << "１２００ｍ" << 1200;
        QTest::newRow("full-width point is not a point") << "２５００．５" << 2500;
        // Thousands separators as people write them.
        QTest::newRow("thousands separator") << "2,500" << 2500;
        QTest::newRow("full-width thousands separator") << "２，５００" << 2500;
        QTest::newRow("separator and unit") << "3,776m" << 3776;
        QTest::newRow("negative with separator") << "-1,200" << -1200;
        QTest::newRow("a comma after the number ends it") << "2,m" << 2;
        QTest::newRow("a comma before the number ends it") << ",500" << 0;
    }

    // The hint judges more strictly than the parser. Text from which a number can still be read
    // may be marked, while separators and a trailing unit are accepted.
    void elevationHint_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("hint");  // empty: no hint
        QTest::addColumn<bool>("lowRed");
        QTest::addColumn<bool>("highRed");
        const QString notNumber = QStringLiteral("標高には数値を入力して下さい");
        const QString crossed = QStringLiteral("標高の下限が上限より大きくなっています");
        QTest::newRow("plain bounds") << true << "1000"
                                      << "2000"
                                      << "" << false << false;
        QTest::newRow("separators and units") << true << "１，０００ｍ"
                                              << "2,000 m"
                                              << "" << false << false;
        QTest::newRow("equal bounds") << true << "1500"
                                      << "1500"
                                      << "" << false << false;
        QTest::newRow("letters in the minimum") << true << "abc"
                                                << "2000" << notNumber << true << false;
        // The parser would read 2000 from this text, yet the words after the unit make it count as
        // no number.
        QTest::newRow("a number and more") << true << "0"
                                           << "2000m以上" << notNumber << false << true;
        // An empty field reads as 0 for the stored bound but is still reported as lacking a
        // number.
        QTest::newRow("empty maximum") << true << "0"
                                       << "" << notNumber << false << true;
        // 3000 is above 2000. Neither field is wrong by itself, so both are marked; equal bounds,
        // as in the row "equal bounds", are allowed.
        QTest::newRow("minimum above maximum") << true << "3,000"
                                               << "2000" << crossed << true << true;
        // With chkHyoko off the range is not used, so even unreadable text stays unmarked.
        QTest::newRow("not asked for: no hint") << false << "abc"
                                                << "-"
                                                << "" << false << false;
    }

    void elevationHint()
    {
        QFETCH(bool, on);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, hint);
        QFETCH(bool, lowRed);
        QFETCH(bool, highRed);
        frmDatExt dlg(*s_, platform_);
        auto* hintLabel = Child<QLabel>(&dlg, "lblHyokoHint");
        auto* lowField = Child<QLineEdit>(&dlg, "txtHyokoL");
        auto* highField = Child<QLineEdit>(&dlg, "txtHyokoH");
        // The dialog is never shown in this test, so isVisible() would be false for any child.
        // isHidden() reports whether the label itself was hidden.
        QVERIFY(hintLabel->isHidden());
        QVERIFY(lowField->styleSheet().isEmpty() && highField->styleSheet().isEmpty());
        Child<QCheckBox>(&dlg, "chkHyoko")->setChecked(on);
        lowField->setText(low);
        highField->setText(high);
        QCOMPARE(!hintLabel->isHidden(), !hint.isEmpty());
        if (!hint.isEmpty())
            QCOMPARE(hintLabel->text(), hint);
        // The mark is a style sheet on the field. Only its presence is checked, so the exact
        // styling can change freely.
        QCOMPARE(!lowField->styleSheet().isEmpty(), lowRed);
        QCOMPARE(!highField->styleSheet().isEmpty(), highRed);

        // Put right, the marks go.
        lowField->setText(QStringLiteral("0"));
        highField->setText(QStringLiteral("4000"));
        QVERIFY(hintLabel->isHidden());
        QVERIFY(lowField->styleSheet().isEmpty() && highField->styleSheet().isEmpty());
    }

    void elevationText()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // 777 is the result of no other row, so a bound that was kept cannot be mistaken for one
        // that was written.
        s_->HyokoH = 777;
        frmDatExt dlg(*s_, platform_);
        Child<QLineEdit>(&dlg, "txtHyokoH")->setText(text);
        QCOMPARE(int(s_->HyokoH), expected);
    }

    void extractTakesTheSwitchesAndStaysOpen()
    {
        frmDatExt dlg(*s_, platform_);
        dlg.show();
        Child<QCheckBox>(&dlg, "chkMeizan")->setChecked(true);
        Child<QRadioButton>(&dlg, "optMeizan1")->setChecked(true);
        // Level 2 takes in the levels up to it, so the summits with Meizan 1 and 2 stay.
        // ExtIndex[1] being 1 tells this apart from a choice of levels 2 and 3, where it would be
        // 2.
        Child<QPushButton>(&dlg, "cmdExt")->click();
        QCOMPARE(s_->ExMeizan, kTrue);
        QCOMPARE(s_->ExSankaku, kFalse);
        QCOMPARE(s_->ExSanmei, kFalse);
        QCOMPARE(s_->ExtCount, int16_t(2));
        QCOMPARE(s_->ExtIndex[1], int16_t(1));
        QCOMPARE(PanelText(&dlg, "pnlExtNum"), QStringLiteral("抽出データ件数　 2件"));
        QCOMPARE(PanelText(&dlg, "pnlMotoNum"), QStringLiteral("　元データ件数　 3件"));
        QVERIFY(dlg.isVisible());
    }

    void allDataResetsSwitchesButKeepsParameters()
    {
        s_->ExHyoko = kTrue;
        s_->HyokoL = 2500;
        s_->ExSankaku = kTrue;
        s_->SanFlag[3] = kTrue;
        // Extracting before the dialog exists gives it a narrowed set to load. All three summits
        // have Sankaku 3 and SanFlag[3] is on, so the elevation decides: from 2500 up only the
        // summit at 3000 is left.
        ExtractData(*s_);
        QCOMPARE(s_->ExtCount, int16_t(1));

        frmDatExt dlg(*s_, platform_);
        dlg.show();
        QCOMPARE(PanelText(&dlg, "pnlExtNum"), QStringLiteral("抽出データ件数　 1件"));
        // Turns the criteria off in the State and in the boxes and takes every summit back in,
        // while the bound of 2500 and SanFlag[3] survive for later use.
        Child<QPushButton>(&dlg, "cmdAllData")->click();
        QCOMPARE(s_->ExtCount, int16_t(3));
        QCOMPARE(s_->ExHyoko, kFalse);
        QCOMPARE(s_->ExSankaku, kFalse);
        QCOMPARE(s_->HyokoL, int16_t(2500));
        QCOMPARE(s_->SanFlag[3], kTrue);
        QCOMPARE(PanelText(&dlg, "pnlExtNum"), QStringLiteral("抽出データ件数　 3件"));
        QVERIFY(!Child<QCheckBox>(&dlg, "chkHyoko")->isChecked());
        QVERIFY(!Child<QLineEdit>(&dlg, "txtHyokoL")->isEnabled());
        QVERIFY(!Child<QCheckBox>(&dlg, "chkSankaku")->isChecked());
        QVERIFY(!Child<QCheckBox>(&dlg, "chkSan3")->isEnabled());
        // The box keeps its tick although it is disabled: the tick shows the parameter, being
        // enabled shows the switch.
        QVERIFY(Child<QCheckBox>(&dlg, "chkSan3")->isChecked());
        QVERIFY(dlg.isVisible());
    }

    void allDataWithoutDatabaseShowsZero()
    {
        // MtData still holds the three records from init. Only the counts say how many are valid,
        // so the extraction has to go by MtCount.
        s_->MtCount = 0;
        s_->ExtCount = 0;
        frmDatExt dlg(*s_, platform_);
        Child<QPushButton>(&dlg, "cmdAllData")->click();
        QCOMPARE(s_->ExtCount, int16_t(0));
        QCOMPARE(PanelText(&dlg, "pnlExtNum"), QStringLiteral("抽出データ件数　 0件"));
        QCOMPARE(PanelText(&dlg, "pnlMotoNum"), QStringLiteral("　元データ件数　 0件"));
    }

    void closingCommitsNoSwitch()
    {
        frmDatExt dlg(*s_, platform_);
        dlg.show();
        Child<QCheckBox>(&dlg, "chkHyoko")->setChecked(true);
        // Closing the window has to act like leaving without cmdExt: the ticked box is dropped and
        // ExHyoko stays off.
        dlg.close();
        QCOMPARE(s_->ExHyoko, kFalse);
        QVERIFY(!dlg.isVisible());
    }

    void helpAtContext10FromButtonAndF1()
    {
        frmDatExt dlg(*s_, platform_);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        Child<QPushButton>(&dlg, "cmdHelp")->click();
        // The key is sent to cmdExt and not to the dialog, so F1 has to work from a child widget
        // as well. With the click before it, two requests are recorded.
        QTest::keyClick(Child<QPushButton>(&dlg, "cmdExt"), Qt::Key_F1);
        QCOMPARE(platform_.helps.size(), size_t(2));
        for (const RecordedHelp& h : platform_.helps) {
            QCOMPARE(h.window, QStringLiteral("frmDatExt"));
            QCOMPARE(h.helpFile, s_->HelpFile);
            QCOMPARE(h.command, HelpCommand::Context);
            QCOMPARE(h.data, 10);
        }
    }
};

QTEST_MAIN(TestFrmDatExt)
#include "tst_frmDatExt.moc"
