// The About box: its caption, size, texts fitting their labels, and its
// place at the main window's top-left corner.
#include "app/frmAbout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Each test builds its own plain QWidget as main window, so no program directory or settings are
// needed.
class TestFrmAbout : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void opensAtMainWindowTopLeft_data();
    void opensAtMainWindowTopLeft();
};

void TestFrmAbout::layout()
{
    QWidget main;
    frmAbout about(&main);
    QCOMPARE(about.windowTitle(), QStringLiteral("KUMORO ヴァージョン情報"));
    QCOMPARE(about.size(), QSize(487, 172));
    QVERIFY(about.isModal());
    QCOMPARE(about.lblVersion->text(), QStringLiteral("KUMORO ver 2.0"));
    QVERIFY(!about.Picture1->pixmap().isNull());
    // Each text is measured in its label's own font, so a longer text or a wider font fails here
    // instead of being cut off on screen.
    for (QLabel* label : {about.lblTitle, about.lblVersion, about.lblCredit1, about.lblCredit2, about.lblCredit3})
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
    // The modal box is opened with show(), which returns at once, so the click can follow in the
    // same function.
    about.show();
    QTest::mouseClick(about.cmdOk, Qt::LeftButton);
    QVERIFY(!about.isVisible());
}

void TestFrmAbout::opensAtMainWindowTopLeft_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::newRow("origin") << QPoint(0, 0);
    // A place away from the origin tells following the main window apart from merely opening at
    // (0, 0).
    QTest::newRow("elsewhere") << QPoint(333, 121);
}

void TestFrmAbout::opensAtMainWindowTopLeft()
{
    QFETCH(QPoint, where);
    QWidget main;
    main.move(where);
    main.show();
    frmAbout about(&main);
    about.show();
    QCOMPARE(about.frameGeometry().topLeft(), main.frameGeometry().topLeft());
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmAbout.moc"
