// The map filling the window: the view follows the window's size and keeps
// its centre, the tool column stays at its right edge, the copy and the
// saved picture are the whole view, and the stored view comes back.
#include "main_window_fixture.h"

#include "core/units.h"

#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QToolButton>

using namespace MainFixture;

namespace {

QPointF Centre(const State& s)
{
    return {(s.View.DispX0() + double(s.View.DispX1())) / 2, (s.View.DispY0() + double(s.View.DispY1())) / 2};
}

// Resizes the window and lets the deferred redraw run.
void ResizeTo(frmMain& w, int width, int height)
{
    w.resize(width, height);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

class TestMainViewSize : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { dir_ = std::make_unique<ProgramDir>(); }
    void init() { ClearStore(); }

    void viewFillsTheClientArea();
    void resizeKeepsTheCentre();
    void copyAndPictureAreTheView();
    void pictureThatCannotBeWrittenLeavesNoFile();
    void storedFileOfTheFirstRunSizeComesBackUnchanged();
    void anyStoredViewZoomsToBothEnds_data();
    void anyStoredViewZoomsToBothEnds();
    void maximisedWindowComesBackMaximised();

private:
    std::unique_ptr<ProgramDir> dir_;
};

using StoredValues = QList<QPair<QString, QString>>;

void TestMainViewSize::anyStoredViewZoomsToBothEnds_data()
{
    QTest::addColumn<StoredValues>("stored");
    const QString whole[] = {"8618400", "165600", "10191600", "93600"};
    const QString at16[] = {"9720000", "150000", "9737955", "149252"};  // a view saved at 16
    auto rect = [](const QString(&r)[4]) {
        return StoredValues{{"Disp/DispX0", r[0]}, {"Disp/DispY0", r[1]}, {"Disp/DispX1", r[2]}, {"Disp/DispY1", r[3]}};
    };
    QTest::newRow("Ex_Level=16 alone") << StoredValues{{"Disp/Ex_Level", "16"}};
    QTest::newRow("Ex_Level=4 alone") << StoredValues{{"Disp/Ex_Level", "4"}};
    QTest::newRow("16 with the 32-bit extremes") << StoredValues{{"Disp/Ex_Level", "16"},
                                                                 {"Disp/DispX0", "-2147483648"},
                                                                 {"Disp/DispY0", "2147483647"},
                                                                 {"Disp/DispX1", "2147483647"},
                                                                 {"Disp/DispY1", "-2147483648"}};
    QTest::newRow("16 with the whole world") << rect(whole) + StoredValues{{"Disp/Ex_Level", "16"}};
    QTest::newRow("no Ex_Level beside a view saved at 16") << rect(at16);
    QTest::newRow("Ex_Level=16.0 beside a view saved at 16") << rect(at16) + StoredValues{{"Disp/Ex_Level", "16.0"}};
}

// Whatever view was stored, the start shows a usable map, and zooming out
// and in to both ends never reaches the program's fatal end nor a message.
void TestMainViewSize::anyStoredViewZoomsToBothEnds()
{
    QFETCH(StoredValues, stored);
    WriteStore(stored);
    Program p(dir_->path());
    frmMain& w = *p.w;
    const auto usable = [&](const char* when) {
        const WorldRect r = p.s->View.rect();
        const double span = p.s->View.W() * 720.0 / Factor(p.s->View.Ex_Level());
        QVERIFY2(p.platform.fatals.empty() && p.platform.messages.empty(), when);
        QVERIFY2(r.x0 >= p.s->WorldX0 && r.x0 < p.s->WorldX1, when);
        QVERIFY2(std::abs((r.x1 - r.x0) - span) <= span / 64, when);  // the view's extent at its magnification
    };
    usable("at the start");
    while (w.cmdMapSmall->isEnabled()) {
        w.cmdMapSmall->click();
        usable("zoomed out");
    }
    for (int step = 0; step < 2; ++step) {
        w.mnuBig->trigger();
        emit w.view->picMap->mouseMoved(Qt::NoButton, {}, 200, 200);
        emit w.view->picMap->mousePressed(Qt::LeftButton, {}, 200, 200);
        usable("zoomed in");
    }
    QCOMPARE(int(p.s->View.Ex_Level()), 16);
    QVERIFY(!w.cmdMapBig->isEnabled());
}

void TestMainViewSize::viewFillsTheClientArea()
{
    Program p(dir_->path());
    frmMain& w = *p.w;
    const QSize client = w.centralWidget()->size();
    const int growW = 300, growH = 200;
    ResizeTo(w, w.width() + growW, w.height() + growH);
    QCOMPARE(w.centralWidget()->size(), client + QSize(growW, growH));
    // The view takes what the window gained; the tool column moves with its
    // right edge and keeps its order and spacing.
    QCOMPARE(w.view->geometry(), QRect(0, 0, 421 + growW, 423 + growH));
    QCOMPARE(p.s->View.W(), 399 + growW);
    QCOMPARE(p.s->View.H(), 399 + growH);
    QCOMPARE(p.image().size(), QSize(399 + growW, 399 + growH));
    QCOMPARE(w.cmdMapBig->geometry(), QRect(432 + growW, 0, 61, 61));
    QCOMPARE(w.cmdCopy->geometry(), QRect(432 + growW, 180, 61, 61));
    QCOMPARE(w.chkYama->geometry(), QRect(426 + growW, 258, 79, 25));
    QVERIFY(p.hasTowns());

    // Back at the first-run size: 399 x 399 again, the tools where they were.
    ResizeTo(w, w.width() - growW, w.height() - growH);
    QCOMPARE(w.view->geometry(), QRect(0, 0, 421, 423));
    QCOMPARE(w.cmdMapBig->geometry(), QRect(432, 0, 61, 61));
    QCOMPARE(p.image().size(), QSize(399, 399));
    QVERIFY(p.platform.messages.empty());
}

void TestMainViewSize::resizeKeepsTheCentre()
{
    WriteStore(ViewAt4());
    Program p(dir_->path());
    frmMain& w = *p.w;
    // Once the user has moved the map (until then a resize fits the stored
    // view to the window, as at the start).
    w.view->vsbPic->setValue(w.view->vsbPic->value() + 1);
    const QPointF centre = Centre(*p.s);
    const int refreshes = w.view->canvas.refreshCount();
    // An edge dragged in steps: one redraw each, the centre kept within the
    // snap of a sheet pixel (720 units) and a scroll step (60) however many
    // steps round it.
    for (int step = 1; step <= 5; ++step) {
        ResizeTo(w, w.width() + 37, w.height() + 23);
        QVERIFY(std::abs(Centre(*p.s).x() - centre.x()) <= 720);
        QVERIFY(std::abs(Centre(*p.s).y() - centre.y()) <= 60);
        QCOMPARE(w.view->canvas.refreshCount(), refreshes + step);
        QCOMPARE(p.image().size(), QSize(p.s->View.W(), p.s->View.H()));
        // The rectangle is the view's at the level, as a scroll would set it.
        QCOMPARE(p.s->View.DispX1() - p.s->View.DispX0(), RoundEven32(p.s->View.W() * 180.0));
        QCOMPARE(p.s->View.DispX0() % 720, 0);
        QCOMPARE(w.view->hsbPic->value(), (p.s->View.DispX0() - p.s->WorldX0) / 60);
    }
}

void TestMainViewSize::copyAndPictureAreTheView()
{
    Program p(dir_->path());
    frmMain& w = *p.w;
    ResizeTo(w, w.width() + 101, w.height() + 57);
    QTemporaryDir out;
    const QString path = out.filePath("map.png");
    w.actCopy->trigger();
    QCOMPARE(p.platform.clipboard, p.image());
    QCOMPARE(p.platform.clipboard.size(), QSize(500, 456));

    p.platform.saveFileAnswers << path;
    w.mnuSavePicture->trigger();
    QCOMPARE(p.platform.saveFileRequests.back().pattern, QStringLiteral("*.png"));
    QVERIFY(p.platform.messages.empty());
    const QImage saved(path, "PNG");
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), p.image());
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"map.png"});  // no temporary left
}

void TestMainViewSize::pictureThatCannotBeWrittenLeavesNoFile()
{
    Program p(dir_->path());
    QTemporaryDir out;
    QFile::setPermissions(out.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFile(out.filePath("probe")).open(QIODevice::WriteOnly))
        QSKIP("the directory stays writable (running as root)");
    p.platform.saveFileAnswers << out.filePath("map.png");
    p.w->mnuSavePicture->trigger();
    QCOMPARE(p.platform.messages.size(), size_t(1));
    QVERIFY(p.platform.messages[0].text.contains(QStringLiteral("map.png")));
    QCOMPARE(p.platform.messages[0].icon, MsgIcon::Exclamation);
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

void TestMainViewSize::storedFileOfTheFirstRunSizeComesBackUnchanged()
{
    // What the program writes today at the first-run size, at magnification 4.
    WriteStore({{"Kumoro/MapDir", dir_->path()},
                {"Kumoro/MtDataFile", dir_->path() + "Yamdat.csv"},
                {"Window/Kumoro_Top", "0"},
                {"Window/Kumoro_Left", "0"},
                {"Window/Kumoro_Height", "5688"},
                {"Window/Kumoro_Width", "6696"},
                {"Disp/Disp", "1"},
                {"Disp/Shukushaku1", "0"},
                {"Disp/Shukushaku4", "-1"},
                {"Disp/Shukushaku16", "-1"},
                {"Disp/Ex_Level", "4"},
                {"Disp/DispX0", "9720000"},
                {"Disp/DispY0", "158400"},
                {"Disp/DispX1", "9791820"},
                {"Disp/DispY1", "155408"}});
    QFile file(SettingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        Program p(dir_->path());
        QCOMPARE(p.s->View.W(), 399);
        p.w->mnuExit->trigger();
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestMainViewSize::maximisedWindowComesBackMaximised()
{
    QPointF centre;
    QSize area;
    {
        Program p(dir_->path());
        p.w->showMaximized();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(p.w->isMaximized());
        area = QSize(p.s->View.W(), p.s->View.H());
        QVERIFY(area.width() > 399);
        centre = Centre(*p.s);
        p.w->mnuExit->trigger();
    }
    // The normal geometry is kept in today's keys, the state beside them.
    QCOMPARE(ReadStore("Window/Kumoro_Width"), QStringLiteral("6696"));
    QCOMPARE(ReadStore("MainWindow/Maximised"), QStringLiteral("-1"));

    Program again(dir_->path());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(again.w->isMaximized());
    QCOMPARE(QSize(again.s->View.W(), again.s->View.H()), area);
    QCOMPARE(Centre(*again.s), centre);

    // Leaving it unmaximised takes the key away.
    again.w->showNormal();
    QCoreApplication::processEvents();
    again.w->mnuExit->trigger();
    QCOMPARE(ReadStore("MainWindow/Maximised"), QString());
}

QTEST_MAIN(TestMainViewSize)
#include "tst_frmMain_view_size.moc"
