// A scroll arrow held down while its change handling opens a modal window:
// the arrow stops repeating and is released; without a modal window it
// repeats as usual.
#include "view/modal_repeat_guard.h"

#include <QDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

class TestModalRepeatGuard : public QObject {
    Q_OBJECT
private slots:
    void heldArrow_data();
    void heldArrow();
};

void TestModalRepeatGuard::heldArrow_data()
{
    QTest::addColumn<QString>("modal");  // what the first change opens
    QTest::addColumn<bool>("repeats");
    QTest::newRow("message box") << "box" << false;
    QTest::newRow("dialog") << "dialog" << false;
    QTest::newRow("nothing") << "" << true;
}

void TestModalRepeatGuard::heldArrow()
{
    QFETCH(QString, modal);
    QFETCH(bool, repeats);
    QWidget window;
    window.resize(60, 300);
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    bar->setGeometry(0, 0, 20, 300);
    bar->setRange(0, 1000);
    HoldRepeatWhileModal(bar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    int changes = 0;
    connect(bar, &QScrollBar::valueChanged, bar, [&] {
        if (++changes > 1 || modal.isEmpty())
            return;
        std::unique_ptr<QDialog> dialog;
        if (modal == "box")
            dialog = std::make_unique<QMessageBox>(QMessageBox::Warning, "Kumoro", "text", QMessageBox::Ok, &window);
        else
            dialog = std::make_unique<QDialog>(&window);
        QTimer::singleShot(1200, dialog.get(), &QDialog::accept);
        dialog->exec();
    });
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 295));
    QTest::qWait(repeats ? 900 : 600);  // after the dialog, or after some repeats
    if (repeats) {
        QVERIFY2(changes > 2, qPrintable(QString::number(changes)));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(10, 295));
    } else {
        QCOMPARE(changes, 1);
        QCOMPARE(bar->value(), bar->singleStep());
    }
}

QTEST_MAIN(TestModalRepeatGuard)
#include "tst_modal_repeat_guard.moc"
