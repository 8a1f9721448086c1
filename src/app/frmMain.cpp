// The main window's controls, their places and the wiring of their events.
#include "app/frmMain.h"

#include "app/icons.h"
#include "core/settings_keys.h"
#include "core/state.h"
#include "dialogs/frame_geometry.h"
#include "dialogs/window_geometry.h"
#include "view/map_view.h"
#include "view/zoom_frame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <initializer_list>

namespace {

constexpr QRgb kFormBackground = 0xffc0c0c0;  // light grey
constexpr int kFormFontPixels = 15;           // 9 pt at 120 dpi

// The tool buttons: 732 x 732 twips at x 5184, one every 720 twips down.
constexpr int kToolX = 432;
constexpr int kToolStep = 60;
constexpr int kToolSize = 61;

QToolButton* makeToolButton(QWidget* parent, const QPixmap& picture, const QString& caption, int row)
{
    auto* b = new QToolButton(parent);
    b->setIcon(QIcon(picture));
    b->setIconSize(QSize(32, 32));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setGeometry(kToolX, row * kToolStep, kToolSize, kToolSize);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// One pixel high line of the etched separator along the tool area's top.
QWidget* makeLine(QWidget* parent, int x1, int x2, int y, QRgb colour)
{
    auto* line = new QWidget(parent);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(colour));
    line->setPalette(p);
    line->setGeometry(x1, y, x2 - x1 + 1, 1);
    line->lower();  // the scroll bar lies over its west end
    return line;
}

}  // namespace

frmMain::frmMain(State& s, Platform& platform) : s_(s), platform_(platform)
{
    setAcceptDrops(true);  // GPS logs dropped on the window are opened
    setWindowTitle(QStringLiteral("Kumoro"));
    setWindowIcon(KumoroIcon());
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(kFormFontPixels);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(kFormBackground));
    setPalette(p);
    setAutoFillBackground(true);

    BuildControls();
    frame_ = std::make_unique<ZoomFrame>(s_, view->canvas);
    BuildMenus();
    ConnectHandlers();
    BuildFind();
    BuildList();
    connect(&s_.View, &ViewModel::changed, this, &frmMain::ViewChanged);
}

frmMain::~frmMain() = default;

void frmMain::BuildControls()
{
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    // Lines first, so that every control lies over them.
    QWidget* lines[] = {makeLine(client, 400, 576, 0, 0xff808080), makeLine(client, 400, 580, 1, 0xffffffff)};

    view = new MapView(client);
    view->move(0, 0);

    cmdMapBig = makeToolButton(client, ZoomInPicture(), QCoreApplication::translate("frmMain", "拡大"), 0);
    cmdMapSmall = makeToolButton(client, ZoomOutPicture(), QCoreApplication::translate("frmMain", "縮小"), 1);
    cmdDatExt = makeToolButton(client, ExtractPicture(), QCoreApplication::translate("frmMain", "抽出"), 2);
    cmdCopy = makeToolButton(client, CopyPicture(), QCoreApplication::translate("frmMain", "複写"), 3);

    chkYama = new QCheckBox(QCoreApplication::translate("frmMain", "山を表示"), client);
    chkYama->setGeometry(426, 258, 79, 25);
    chkYama->setChecked(true);

    // The window never cuts off a control of its designed layout.
    QRect extent = view->geometry();
    for (const QWidget* w : std::initializer_list<const QWidget*>{cmdMapBig, cmdMapSmall, cmdDatExt, cmdCopy, chkYama})
        extent |= w->geometry();
    client->setMinimumSize(extent.right() + 1, extent.bottom() + 1);

    for (QWidget* w : lines)
        AddToToolColumn(w);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdMapBig, cmdMapSmall, cmdDatExt, cmdCopy, chkYama})
        AddToToolColumn(w);
    client->installEventFilter(this);
    connect(view, &MapView::drawingAreaResized, this, [this](int w, int h) { s_.View.setSize(w, h); });
    view->picMap->beforeStalePaint = [this] { RunPendingRedraw(); };
}

void frmMain::AddToToolColumn(QWidget* w)
{
    toolColumn_.push_back({w, w->geometry()});
}

void frmMain::LayOutClient()
{
    // The view grows by what the window has beyond its first-run size, less
    // the room a dock beside the client area takes; the tool column moves
    // with the view's right edge.
    const QMargins frame = FrameMarginsOf(this);
    laidOutFrame_ = frame;
    const QWidget* client = centralWidget();
    const int docksW = width() - client->width();
    const int extraW = width() - docksW + frame.left() + frame.right() - TwipsToPixels(DefaultOf(Key::Kumoro_Width));
    const int extraH = height() + frame.top() + frame.bottom() - TwipsToPixels(DefaultOf(Key::Kumoro_Height));
    const int spareW = client->width() - client->minimumWidth();
    const int spareH = client->height() - client->minimumHeight();
    const int growW = std::max(0, std::min(extraW, spareW));
    const int growH = std::max(0, std::min(extraH, spareH));
    view->setGeometry(0, 0, MapView::kLeastOuterWidth + growW, MapView::kLeastOuterHeight + growH);
    for (const ToolPlace& t : toolColumn_)
        t.widget->move(t.designed.topLeft() + QPoint(growW, 0));
}

bool frmMain::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == centralWidget() && e->type() == QEvent::Resize) {
        LayOutClient();
        // The window manager may announce its frame (the sides of a
        // maximised window go) only after the resize.
        QTimer::singleShot(kFrameSettleMs, this, [this] {
            if (FrameMarginsOf(this) != laidOutFrame_)
                LayOutClient();
        });
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmMain::ConnectHandlers()
{
    connectHandler(view->hsbPic, &QScrollBar::valueChanged, &frmMain::hsbPic_Change);
    connectHandler(view->vsbPic, &QScrollBar::valueChanged, &frmMain::vsbPic_Change);
    connectHandler(view->picMap, &PicMap::mouseMoved, &frmMain::picMap_MouseMove);
    connectHandler(view->picMap, &PicMap::mousePressed, &frmMain::picMap_MouseDown);
    connectHandler(view->lblMt, &HoverLabel::mouseMoved, &frmMain::lblMt_MouseMove);
    connectHandler(chkYama, &QCheckBox::toggled, &frmMain::chkYama_Toggled);
}

void frmMain::EndHandler()
{
    const bool unwinding = std::uncaught_exceptions() > 0;
    // Still inside the handler, so that an activation during the redraw's
    // message waits for it too.
    if (handlerDepth_ == 1 && !unwinding)
        RunPendingRedraw();
    if (--handlerDepth_ > 0)
        return;
    if (activatePending_ && !unwinding) {
        activatePending_ = false;
        RunHandler([this] { Form_Activate(); });
    }
    // The user's action is over: a sheet that failed in it may be shown
    // again at the next one.
    s_.ReportedSheet = -1;
}
