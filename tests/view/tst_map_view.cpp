// The map view controls: sizes and places, the message label, SetScroll.
#include "core/state.h"
#include "recording_platform.h"
#include "view/map_view.h"
#include "view/set_scroll.h"

#include <QSignalSpy>
#include <QtTest>

class TestMapView : public QObject {
    Q_OBJECT

private slots:
    void sizesAndPlaces()
    {
        MapView view;
        QCOMPARE(view.size(), QSize(421, 423));
        QCOMPARE(view.picMap->geometry(), QRect(0, 0, 401, 401));
        QCOMPARE(view.canvas.image().size(), QSize(399, 399));
        QCOMPARE(view.canvas.exWaku().size(), QSize(101, 101));
        QCOMPARE(view.vsbPic->geometry(), QRect(401, 0, 20, 401));
        QCOMPARE(view.hsbPic->geometry(), QRect(0, 401, 401, 22));
        // A dragged thumb moves the map as it goes.
        QVERIFY(view.vsbPic->hasTracking());
        QVERIFY(view.hsbPic->hasTracking());
        QCOMPARE(view.lblMt->parentWidget(), view.picMap);
        QCOMPARE(view.lblMessage->parentWidget(), view.picMap);
        QCOMPARE(view.lblMt->height(), 22);
        QCOMPARE(view.lblMessage->size(), QSize(335, 27));
        QVERIFY(view.lblMt->isHidden());
        QVERIFY(view.lblMessage->isHidden());
        QVERIFY(view.picMap->hasMouseTracking());
    }

    void drawingAreaShowsCanvasInsideBorder()
    {
        MapView view;
        view.canvas.fillBox(0, 0, 398, 398, 0xff00ffff);
        view.canvas.pixel(0, 0, 0xffff0000);
        view.canvas.pixel(398, 398, 0xff0000ff);
        view.canvas.refresh();
        const QImage shot = view.picMap->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(401, 401));
        QCOMPARE(shot.pixel(1, 1), QRgb(0xffff0000));
        QCOMPARE(shot.pixel(399, 399), QRgb(0xff0000ff));
        QCOMPARE(shot.pixel(200, 200), QRgb(0xff00ffff));
        QVERIFY(shot.pixel(0, 0) != QRgb(0xffff0000));  // the border
    }

    void mouseInDrawingAreaPixels()
    {
        MapView view;
        QSignalSpy pressed(view.picMap, &PicMap::mousePressed);
        QTest::mouseClick(view.picMap, Qt::LeftButton, {}, QPoint(11, 21));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed[0][2].toDouble(), 10.0);
        QCOMPARE(pressed[0][3].toDouble(), 20.0);
    }

    void messageLabel()
    {
        MapView view;
        view.show();
        view.showMessage(QStringLiteral("データ読み込み開始"));
        QVERIFY(view.lblMessage->isVisible());
        QCOMPARE(view.lblMessage->text(), QStringLiteral("データ読み込み開始"));
        QCOMPARE(view.lblMessage->pos(), QPoint(1 + 50, 1 + 190));
        view.setMessage(QStringLiteral("データ読み込み中 40件"));
        QCOMPARE(view.lblMessage->text(), QStringLiteral("データ読み込み中 40件"));
        view.hideMessage();
        QVERIFY(!view.lblMessage->isVisible());
    }

    void setScrollTable_data()
    {
        QTest::addColumn<int>("exLevel");
        QTest::addColumn<int>("vMax");
        QTest::addColumn<int>("hMax");
        QTest::addColumn<int>("vSmall");
        QTest::addColumn<int>("vPage");
        QTest::addColumn<int>("hSmall");
        QTest::addColumn<int>("hPage");
        QTest::newRow("1") << 1 << 1000 << 21408 << 3 << 30 << 72 << 720;
        QTest::newRow("4") << 4 << 1150 << 25017 << 1 << 10 << 18 << 180;
        QTest::newRow("16") << 16 << 1187 << 25919 << 1 << 10 << 40 << 200;
    }
    void setScrollTable()
    {
        QFETCH(int, exLevel);
        State s;
        SetLayoutConstants(s);
        InitDefaults(s);
        s.View.setEx_Level(Magnification(exLevel));
        s.View.setRect({9644400, 165600, 0, 0});
        MapView view;
        int handled = 0;
        QObject::connect(view.hsbPic, &QScrollBar::valueChanged, [&] { ++handled; });
        QObject::connect(view.vsbPic, &QScrollBar::valueChanged, [&] { ++handled; });
        SetScroll(s, view);
        QCOMPARE(handled, 0);  // the values were set with the change handling off
        QTEST(view.vsbPic->maximum(), "vMax");
        QTEST(view.hsbPic->maximum(), "hMax");
        QTEST(view.vsbPic->singleStep(), "vSmall");
        QTEST(view.vsbPic->pageStep(), "vPage");
        QTEST(view.hsbPic->singleStep(), "hSmall");
        QTEST(view.hsbPic->pageStep(), "hPage");
        QCOMPARE(view.vsbPic->value(), 0);
        QCOMPARE(view.hsbPic->value(), 17100);
        QCOMPARE(s.View.DispX0(), 9644400);
    }

    void setScrollBoundsValues_data()
    {
        QTest::addColumn<int>("dispX0");
        QTest::addColumn<int>("dispY0");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("v");
        QTest::newRow("west of the map") << 8618400 - 6000 << 165600 << 0 << 0;
        QTest::newRow("north of the map") << 8618400 << 165600 + 600 << 0 << 0;
        QTest::newRow("south of the lowest") << 10191600 << 93600 << 21408 << 1000;
        QTest::newRow("floor of a part unit") << 8618400 + 119 << 165600 - 59 << 1 << 0;
    }
    void setScrollBoundsValues()
    {
        QFETCH(int, dispX0);
        QFETCH(int, dispY0);
        State s;
        SetLayoutConstants(s);
        InitDefaults(s);
        s.View.setEx_Level(Magnification::X1);
        s.View.setRect({dispX0, dispY0, 0, 0});
        MapView view;
        SetScroll(s, view);
        QTEST(view.hsbPic->value(), "h");
        QTEST(view.vsbPic->value(), "v");
    }
};

QTEST_MAIN(TestMapView)
#include "tst_map_view.moc"
