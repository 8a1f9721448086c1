// The list dock on its own: the filter field, keeping the chosen summit
// through filtering, sorting and refills, and what it announces.
#include "core/extraction.h"
#include "core/mountain_list_model.h"
#include "core/state.h"
#include "dialogs/mountain_list_dock.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {

std::unique_ptr<State> Database()
{
    auto s = std::make_unique<State>();
    const char* const names[][2] = {
        {"駒ヶ岳", "こまがたけ"}, {"槍ヶ岳", "やりがたけ"}, {"駒ケ岳", "こまがたけ"}, {"大山", "だいせん"}};
    const float heights[] = {2956, 3180, 1131, 1729};
    for (int i = 0; i < 4; ++i) {
        MtRecord& r = s->MtData[size_t(i)];
        r.Sanmei = QString::fromUtf8(names[i][0]);
        r.Yomi = QString::fromUtf8(names[i][1]);
        r.Hyoko = heights[i];
        r.Ken1 = QStringLiteral("長野県");
        r.Lat = 120000 + i;
        r.Lon = 9000000;
    }
    s->MtCount = 4;
    s->HyokoH = 4000;
    ExtractAll(*s);
    return s;
}

}  // namespace

class TestMountainListDock : public QObject {
    Q_OBJECT
private slots:
    void filterNarrowsAndEscClears();
    void choiceKeptThroughSortFilterAndRefill();
    void keysAnnounce();
};

void TestMountainListDock::filterNarrowsAndEscClears()
{
    auto s = Database();
    MountainListDock dock(*s);
    dock.databaseChanged();
    dock.show();
    dock.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dock));
    QCOMPARE(dock.countLabel()->text(), QStringLiteral("抽出 4 山 / 全 4 山"));
    dock.filter()->setFocus();
    for (QChar c : QStringLiteral("ｺﾏ")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(dock.filter(), &press);
    }
    QCOMPARE(dock.table()->model()->rowCount(), 2);
    QVERIFY(dock.filter()->isClearButtonEnabled());

    // Esc is the field's while it holds text: it claims the key before any
    // shortcut of the window sees it, and clears the field.
    const auto claimsEscape = [&] {
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
        override.ignore();
        QApplication::sendEvent(dock.filter(), &override);
        return override.isAccepted();
    };
    QVERIFY(claimsEscape());
    QTest::keyClick(dock.filter(), Qt::Key_Escape);
    QVERIFY(dock.filter()->text().isEmpty());
    QCOMPARE(dock.table()->model()->rowCount(), 4);
    QVERIFY(!claimsEscape());  // empty: Esc is the window's again
}

void TestMountainListDock::choiceKeptThroughSortFilterAndRefill()
{
    auto s = Database();
    MountainListDock dock(*s);
    dock.databaseChanged();
    dock.show();
    QSignalSpy chosen(&dock, &MountainListDock::mountainChosen);
    dock.select(2);
    QCOMPARE(dock.selected(), 2);

    dock.table()->horizontalHeader()->setSortIndicator(MountainListModel::ColElevation, Qt::AscendingOrder);
    QCOMPARE(dock.model()->mtIndexAt(0), 2);
    QCOMPARE(dock.selected(), 2);
    dock.filter()->setText(QStringLiteral("駒"));
    QCOMPARE(dock.selected(), 2);
    dock.filter()->setText(QStringLiteral("槍"));
    QCOMPARE(dock.selected(), -1);
    dock.filter()->clear();

    dock.select(0);
    s->ExHyoko = kTrue;
    s->HyokoL = 2000;
    ExtractData(*s);
    dock.refill();
    QCOMPARE(dock.countLabel()->text(), QStringLiteral("抽出 2 山 / 全 4 山"));
    QCOMPARE(dock.selected(), 0);
    QCOMPARE(chosen.count(), 0);  // restoring the choice moves no map

    // Changes made while the list is hidden show when it is shown again.
    dock.hide();
    ExtractAll(*s);
    dock.refill();
    dock.show();
    QCOMPARE(dock.countLabel()->text(), QStringLiteral("抽出 4 山 / 全 4 山"));
    QCOMPARE(dock.selected(), 0);
    QCOMPARE(chosen.count(), 0);
}

void TestMountainListDock::keysAnnounce()
{
    auto s = Database();
    MountainListDock dock(*s);
    dock.databaseChanged();
    dock.show();
    QSignalSpy chosen(&dock, &MountainListDock::mountainChosen);
    QSignalSpy detail(&dock, &MountainListDock::detailRequested);
    dock.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dock));
    dock.filter()->setFocus();
    QTest::keyClick(dock.filter(), Qt::Key_Down);  // into the rows, at the first
    QVERIFY(dock.table()->hasFocus());
    QTest::keyClick(dock.table(), Qt::Key_Down);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.last().at(0).toInt(), 1);
    QTest::keyClick(dock.table(), Qt::Key_Return);
    QCOMPARE(detail.count(), 1);
    QCOMPARE(detail.last().at(0).toInt(), 1);
    dock.highlight(3);
    QCOMPARE(dock.highlighted(), 3);
    QCOMPARE(dock.selected(), 1);
}

QTEST_MAIN(TestMountainListDock)
#include "tst_mountain_list_dock.moc"
