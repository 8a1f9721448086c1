/*
 * Checks the display settings dialog, which edits a display mode and three flags held in the View
 * of the State. On loading, the mode selects a radio button and decides whether the three boxes
 * are enabled and filled from the flags. Unlike a dialog that writes while it is edited, this one
 * changes nothing until cmdSet: the mode follows the selected button, and the flags are written
 * only for the mode by magnification. Cancelling or closing leaves both alone. Modes outside 0 to
 * 2 are tested as well, and they have to survive unless the user picks an option.
 */
#include "child_widget.h"
#include "core/state.h"
#include "dialogs/frmDispSet.h"
#include "recording_platform.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <array>
#include <memory>

namespace {

using Flags = std::array<bool, 3>;

QCheckBox* Box(QWidget* dlg, int i)
{
    return Child<QCheckBox>(dlg, QStringLiteral("chkBairitu%1").arg(i));
}

// Returns an empty string when no button is checked, which is the expected answer for a mode
// outside the known range.
QString SelectedOption(QWidget* dlg)
{
    for (const char* name : {"optDispAll", "optDispPart", "optDispNone"}) {
        if (Child<QRadioButton>(dlg, QString::fromLatin1(name))->isChecked())
            return QString::fromLatin1(name);
    }
    return QString();
}

}  // namespace

// Makes Flags usable as a column of test data. The macro specialises a Qt template and therefore
// stands at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Flags)

class TestFrmDispSet : public QObject {
    Q_OBJECT

    std::unique_ptr<State> s_;
    RecordingPlatform platform_;

private slots:
    void init()
    {
        s_ = std::make_unique<State>();
        s_->View.setDisp(MountainDisplay::ByMagnification);
        // The pattern is neither all on nor all off, so flags that were reset or filled uniformly
        // cannot pass for the stored ones.
        s_->View.setShukushaku({false, true, true});
        s_->HelpFile = QStringLiteral("Kumoro.HLP");
        platform_.clear();
    }

    void loadFollowsDisp_data()
    {
        // The mode travels as an int so that rows can carry values the enumeration does not name.
        QTest::addColumn<int>("disp");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("boxesEnabled");
        QTest::addColumn<QList<bool>>("ticked");
        const QList<bool> none{false, false, false};
        QTest::newRow("never") << 0 << "optDispNone" << false << none;
        // Only in this mode do the boxes show the stored flags; in the other rows they are empty
        // although the same flags are stored.
        QTest::newRow("by magnification") << 1 << "optDispPart" << true << QList<bool>{false, true, true};
        QTest::newRow("always") << 2 << "optDispAll" << false << none;
        // The boxes are disabled for 0 and 2 only, so an unknown mode leaves them enabled, with no
        // option selected.
        QTest::newRow("above range") << 3 << "" << true << none;
        QTest::newRow("negative") << -1 << "" << true << none;
    }

    void loadFollowsDisp()
    {
        QFETCH(int, disp);
        QFETCH(QString, selected);
        QFETCH(bool, boxesEnabled);
        QFETCH(QList<bool>, ticked);
        s_->View.setDisp(static_cast<MountainDisplay>(disp));
        frmDispSet dlg(*s_, platform_);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("表示設定"));
        QCOMPARE(SelectedOption(&dlg), selected);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Box(&dlg, i)->isEnabled(), boxesEnabled);
            QCOMPARE(Box(&dlg, i)->isChecked(), ticked[i]);
        }
    }

    void switchingBackDiscardsTicks()
    {
        frmDispSet dlg(*s_, platform_);
        // The boxes now read true, true, false against the stored false, true, true, so a reload
        // can be told from ticks that were merely kept.
        Box(&dlg, 0)->setChecked(true);
        Box(&dlg, 2)->setChecked(false);
        Child<QRadioButton>(&dlg, "optDispAll")->click();
        for (int i = 0; i < 3; ++i)
            QVERIFY(!Box(&dlg, i)->isEnabled());
        // Disabling leaves the ticks where they were.
        QVERIFY(Box(&dlg, 0)->isChecked());
        QVERIFY(!Box(&dlg, 2)->isChecked());

        // Choosing this option fills the boxes from the View again, which drops the unsaved ticks.
        Child<QRadioButton>(&dlg, "optDispPart")->click();
        for (int i = 0; i < 3; ++i)
            QVERIFY(Box(&dlg, i)->isEnabled());
        QVERIFY(!Box(&dlg, 0)->isChecked());
        QVERIFY(Box(&dlg, 1)->isChecked());
        QVERIFY(Box(&dlg, 2)->isChecked());
        QCOMPARE(s_->View.Shukushaku(), (Flags{false, true, true}));
    }

    void commit_data()
    {
        QTest::addColumn<int>("disp");
        QTest::addColumn<QString>("option");     // option clicked, "" for none
        QTest::addColumn<QList<bool>>("ticks");  // boxes set afterwards
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expectedDisp");
        QTest::addColumn<Flags>("expectedFlags");
        const Flags stored{false, true, true};
        // An empty list makes the loop in commit() run zero times, so the boxes stay as loading
        // left them.
        const QList<bool> keep;
        QTest::newRow("always") << 1 << "optDispAll" << keep << "cmdSet" << 2 << stored;
        // The boxes are ticked while disabled, and cmdSet has to ignore them: the stored flags
        // remain for the next time the mode by magnification is chosen.
        QTest::newRow("never keeps flags")
            << 1 << "optDispNone" << QList<bool>{true, true, true} << "cmdSet" << 0 << stored;
        // The option refills the boxes with the stored flags first; the ticks come afterwards and
        // are what gets written.
        QTest::newRow("by magnification writes ticks")
            << 2 << "optDispPart" << QList<bool>{true, false, true} << "cmdSet" << 1 << Flags{true, false, true};
        // No option needs a click, because mode 1 has already selected optDispPart on loading.
        // Having no box ticked is a valid setting and is stored as such.
        QTest::newRow("by magnification, none ticked")
            << 1 << "" << QList<bool>{false, false, false} << "cmdSet" << 1 << Flags{false, false, false};
        // Without a selected option cmdSet has nothing to write, so 9 survives and so do the
        // flags.
        QTest::newRow("outside range untouched") << 9 << "" << keep << "cmdSet" << 9 << stored;
        QTest::newRow("outside range then option") << 9 << "optDispAll" << keep << "cmdSet" << 2 << stored;
        QTest::newRow("cancel") << 1 << "optDispNone" << keep << "cmdCancel" << 1 << stored;
        QTest::newRow("cancel after ticks") << 1 << "" << QList<bool>{true, false, false} << "cmdCancel" << 1 << stored;
    }

    void commit()
    {
        QFETCH(int, disp);
        QFETCH(QString, option);
        QFETCH(QList<bool>, ticks);
        QFETCH(QString, button);
        QFETCH(int, expectedDisp);
        QFETCH(Flags, expectedFlags);
        s_->View.setDisp(static_cast<MountainDisplay>(disp));
        frmDispSet dlg(*s_, platform_);
        dlg.show();
        if (!option.isEmpty())
            Child<QRadioButton>(&dlg, option)->click();
        // Has to follow the option click, since selecting optDispPart would overwrite ticks made
        // earlier.
        for (int i = 0; i < ticks.size(); ++i)
            Box(&dlg, i)->setChecked(ticks[i]);
        QCOMPARE(int16_t(s_->View.Disp()), static_cast<int16_t>(disp));  // nothing before "設定"
        Child<QPushButton>(&dlg, button)->click();
        QVERIFY(!dlg.isVisible());
        // The result tells the caller whether settings were taken over, so it is checked along
        // with the State.
        QCOMPARE(dlg.result(), button == QLatin1String("cmdSet") ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(int(s_->View.Disp()), expectedDisp);
        QCOMPARE(s_->View.Shukushaku(), expectedFlags);
    }

    void closingThroughTheFrameChangesNothing()
    {
        frmDispSet dlg(*s_, platform_);
        dlg.show();
        Child<QRadioButton>(&dlg, "optDispAll")->click();
        dlg.close();
        // 1 is the mode by magnification set in init; the click on optDispAll would have made it
        // 2.
        QCOMPARE(int16_t(s_->View.Disp()), int16_t(1));
    }

    void reopenedAfterNeverShowsItDisabled()
    {
        {
            frmDispSet dlg(*s_, platform_);
            Child<QRadioButton>(&dlg, "optDispNone")->click();
            Child<QPushButton>(&dlg, "cmdSet")->click();
        }
        // A second dialog on the same State proves that the mode was stored and that loading by
        // itself disables the boxes, without a click.
        frmDispSet again(*s_, platform_);
        QCOMPARE(SelectedOption(&again), QStringLiteral("optDispNone"));
        QVERIFY(!Box(&again, 0)->isEnabled());
    }

    void helpFromF1AnywhereAndTheButton()
    {
        frmDispSet dlg(*s_, platform_);
        dlg.show();
        // setFocus() takes effect only in the active window, so the test waits for activation
        // before moving the focus.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto* help = Child<QPushButton>(&dlg, "cmdHelp");
        auto* set = Child<QPushButton>(&dlg, "cmdSet");

        set->setFocus();
        QTest::keyClick(set, Qt::Key_F1);
        QCOMPARE(platform_.helps.size(), size_t(1));

        help->setFocus();
        // F1 on the help button must count once and not also press the button. One request from
        // cmdSet, one from this key and one from the click make three.
        QTest::keyClick(help, Qt::Key_F1);
        help->click();
        QCOMPARE(platform_.helps.size(), size_t(3));
        for (const RecordedHelp& h : platform_.helps) {
            QCOMPARE(h.window, QStringLiteral("frmDispSet"));
            QCOMPARE(h.helpFile, QStringLiteral("Kumoro.HLP"));
            QCOMPARE(h.command, HelpCommand::Context);
            QCOMPARE(h.data, 16);
        }
        QVERIFY(dlg.isVisible());
    }
};

QTEST_MAIN(TestFrmDispSet)
#include "tst_frmDispSet.moc"
