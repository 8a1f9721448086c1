/*
 * Displays one mountain record in a green window of captioned panels, with a guide text and a
 * climb row below. The first show, and the first after closing through the frame, runs Form_Load
 * to place the window and fill it; later activations just refill it. ShowMtDat picks the record
 * from the current plot in the shared state, unless PinRecord has named another for that same
 * plot. The "戻る" button hides the window and keeps it loaded, whereas closing through the frame
 * empties it and makes the next show load it again.
 */
#include "dialogs/frmMtDat.h"

#include "core/platform.h"
#include "core/state.h"
#include "core/units.h"
#include "dialogs/climb_controls.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/engraved.h"
#include "dialogs/panel_fit.h"
#include "dialogs/romanised_reading.h"
#include "dialogs/twips_layout.h"
#include "dialogs/window_geometry.h"
#include "dialogs/window_keys.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

// The width a panel has in the layout, its least width.
constexpr const char* kLaidOutWidth = "laidOutWidth";

const QColor kGreen{0x00, 0x80, 0x00};
const QColor kBrightGreen{0x00, 0xFF, 0x00};

// 12 pt, 13.8 pt and 10.8 pt read at 120 dpi.
constexpr int kFormFontPx = 20;
// Pixels are points times 120 / 72, so 13.8 pt gives 23.
constexpr int kLargeFontPx = 23;
constexpr int kGuideFontPx = 18;

// The width is stored as a property once the geometry is set. ShowMtDat later passes it on as the
// minimum, so a panel stretched for one long text does not take that width as its new minimum.
TextPanel* Panel(QWidget* form, const char* name, int left, int top, int width, int height)
{
    auto* panel = new TextPanel(form);
    panel->setObjectName(QLatin1String(name));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, kLightGrey);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    SetTwipsGeometry(panel, left, top, width, height);
    panel->setProperty(kLaidOutWidth, panel->width());
    return panel;
}

void Caption(QWidget* form, const QString& text, int left, int top, int width, int height, int fontPx = kFormFontPx)
{
    auto* label = new EngravedLabel(text, form);
    label->setFont(GothicFont(fontPx));
    label->setTwipsGeometry(left, top, width, height);
}

// Lets mouse events through to the window. Both copies of the alias heading are made here, each as
// a separate label.
QLabel* PlainLabel(QWidget* form, const char* name, const QString& text, const QColor& colour, int left, int top)
{
    auto* label = new QLabel(text, form);
    label->setObjectName(QLatin1String(name));
    label->setFont(GothicFont(kLargeFontPx));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTwipsGeometry(label, left, top, 600, 300);
    return label;
}

}  // namespace

// First-order points have two codes, 10 and 11, while the other orders use their own digit. Any
// other code gives an empty string, which leaves the panel blank.
QString SankakuText(int code)
{
    switch (code) {
    case 10: return QCoreApplication::translate("frmMtDat", "一等三角本点");
    case 11: return QCoreApplication::translate("frmMtDat", "一等三角補点");
    case 2: return QCoreApplication::translate("frmMtDat", "二等三角点");
    case 3: return QCoreApplication::translate("frmMtDat", "三等三角点");
    case 4: return QCoreApplication::translate("frmMtDat", "四等三角点");
    default: return QString();
    }
}

QString MeizanText(int code)
{
    switch (code) {
    case 1: return QCoreApplication::translate("frmMtDat", "日本百名山");
    case 2: return QCoreApplication::translate("frmMtDat", "日本二百名山");
    case 3: return QCoreApplication::translate("frmMtDat", "日本三百名山");
    default: return QString();
    }
}

// Allows 28 pixels a character but never less than minimum. With a minimum of 160, a name of three
// characters needs 84 and gets 160, and one of seven gets 196.
int CaptionPanelWidth(const QString& caption, int minimum)
{
    // Characters, not UTF-16 units: a name with a rare kanji outside the
    // basic plane still counts it once. Kept within 16 bits.
    const double w = 28.0 * caption.toUcs4().size();
    return std::max<int>(RoundEven16(w), minimum);
}

frmMtDat::frmMtDat(State& s, Platform& platform, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), s_(s), platform_(platform), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("frmMtDat"));
    setWindowTitle(QCoreApplication::translate("frmMtDat", "山岳データ"));
    setFont(GothicFont(kFormFontPx));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kGreen);
    setPalette(palette);
    setAutoFillBackground(true);
    // The designed place and size; the stored geometry replaces it at load.
    move(TwipsPoint(1728, 2676));
    resize(TwipsSize(5952, 4308));
    // AddClimbRow comes second because it enlarges the window laid out before it. No record is
    // loaded yet; that waits for showEvent.
    BuildControls();
    AddClimbRow();
}

void frmMtDat::AddClimbRow()
{
    // Below the guide text; the window grows to hold it and keeps it in
    // view however small the stored geometry is.
    climb = new ClimbControls(s_, this);
    // The row ends at 4296 + 876 = 5172 twips, which leaves a margin of 60 below it in a window
    // 5232 high.
    SetTwipsGeometry(climb, 216, 4296, 5616, 876);
    setMinimumHeight(TwipsToPixels(5232));
    resize(TwipsSize(5952, 5232));
    connect(climb, &ClimbControls::climbLogChanged, this, &frmMtDat::climbLogChanged);
    // A long message below the row makes the window taller while it shows.
    connect(climb, &ClimbControls::heightChanged, this, [this] {
        // bottom() is the last pixel row inside the rectangle, hence the + 1. At the laid-out size
        // the row spans pixels 358 to 430, and 430 + 1 + 5 gives 436, the same as 5232 twips. When
        // the row shrinks again the minimum falls with it, but the window is not made smaller
        // here.
        const int least = qMax(TwipsToPixels(5232), climb->geometry().bottom() + 1 + TwipsToPixels(5232 - 4296 - 876));
        setMinimumHeight(least);
        if (height() < least)
            resize(width(), least);
    });
}

void frmMtDat::BuildControls()
{
    cmdExit = new QPushButton(QCoreApplication::translate("frmMtDat", "戻る"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    QPalette buttonPalette = cmdExit->palette();
    buttonPalette.setColor(QPalette::Button, kLightGrey);
    cmdExit->setPalette(buttonPalette);
    SetTwipsGeometry(cmdExit, 4680, 72, 948, 300);
    connect(cmdExit, &QPushButton::clicked, this, &frmMtDat::cmdExit_Click);

    Caption(this, QCoreApplication::translate("frmMtDat", "山名"), 60, 792, 588, 300, kLargeFontPx);
    Caption(this, QCoreApplication::translate("frmMtDat", "標高"), 72, 1272, 528, 300);
    Caption(this, QCoreApplication::translate("frmMtDat", "所在地"), 60, 1752, 768, 300);
    Caption(this, QCoreApplication::translate("frmMtDat", "2万5千図"), 672, 2088, 1044, 300);
    Caption(this, QCoreApplication::translate("frmMtDat", "5万図"), 2880, 2088, 744, 300);
    Caption(this, QCoreApplication::translate("frmMtDat", "20万図"), 4668, 2088, 744, 300);

    pnlYomi1 = Panel(this, "pnlYomi1", 648, 432, 2388, 300);
    pnlSanmei1 = Panel(this, "pnlSanmei1", 648, 720, 2388, 444);
    // The white copy lies under the black one, one pixel lower and right.
    lblBetumei2 =
        PlainLabel(this, "lblBetumei2", QCoreApplication::translate("frmMtDat", "別名"), Qt::white, 3108, 804);
    lblBetumei1 =
        PlainLabel(this, "lblBetumei1", QCoreApplication::translate("frmMtDat", "別名"), Qt::black, 3096, 792);
    pnlYomi2 = Panel(this, "pnlYomi2", 3672, 432, 1740, 300);
    pnlSanmei2 = Panel(this, "pnlSanmei2", 3672, 720, 1740, 444);
    pnlHyoko = Panel(this, "pnlHyoko", 648, 1224, 1308, 372);
    pnlSankaku = Panel(this, "pnlSankaku", 2088, 1224, 1668, 372);
    pnlMeizan = Panel(this, "pnlMeizan", 3816, 1224, 1668, 372);
    pnlKen1 = Panel(this, "pnlKen1", 864, 1728, 1164, 300);
    pnlKen2 = Panel(this, "pnlKen2", 2088, 1728, 1164, 300);
    pnlKen3 = Panel(this, "pnlKen3", 3312, 1728, 1164, 300);
    pnl25map = Panel(this, "pnl25map", 216, 2376, 2028, 372);
    pnl5map = Panel(this, "pnl5map", 2304, 2376, 1740, 372);
    pnl20map = Panel(this, "pnl20map", 4104, 2376, 1740, 372);

    txtGuide = new QPlainTextEdit(this);
    txtGuide->setObjectName(QStringLiteral("txtGuide"));
    txtGuide->setFont(GothicFont(kGuideFontPx));
    QPalette guidePalette = txtGuide->palette();
    guidePalette.setColor(QPalette::Base, kBrightGreen);
    guidePalette.setColor(QPalette::Text, Qt::black);
    txtGuide->setPalette(guidePalette);
    SetTwipsGeometry(txtGuide, 216, 2808, 5616, 1428);
}

void frmMtDat::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Two engraved separators: black, with a white line one pixel lower.
    QPainter painter(this);
    // The ends are fixed to the designed width, so the lines do not grow when the window is
    // widened.
    painter.setPen(Qt::black);
    painter.drawLine(TwipsPoint(60, 360), TwipsPoint(5880, 360));
    painter.drawLine(TwipsPoint(48, 1644), TwipsPoint(5868, 1644));
    painter.setPen(Qt::white);
    painter.drawLine(TwipsPoint(48, 372), TwipsPoint(5868, 372));
    painter.drawLine(TwipsPoint(60, 1656), TwipsPoint(5880, 1656));
}

void frmMtDat::keyPressEvent(QKeyEvent* event)
{
    const auto help = [this] { platform_.help(QStringLiteral("frmMtDat"), s_.HelpFile, HelpCommand::Context, 20); };
    // The close key takes the same route as the "戻る" button, so the position is recorded and the
    // window is hidden, not unloaded. Keys the helper does not handle go to the base class.
    if (!HelpOrCloseKey(event, help, [this] { cmdExit_Click(); }))
        QWidget::keyPressEvent(event);
}

void frmMtDat::showEvent(QShowEvent* event)
{
    // After a plain hide loaded_ is still set, so the window comes back where it was and is not
    // placed again.
    if (!loaded_)
        Form_Load();
    QWidget::showEvent(event);
}

bool frmMtDat::event(QEvent* event)
{
    // Activation is the moment at which the panels catch up with a CurPlot changed elsewhere. The
    // event still goes on to QWidget.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void frmMtDat::closeEvent(QCloseEvent* event)
{
    // Closing through the frame unloads the window: the next show loads it
    // afresh, at the stored geometry and with empty panels.
    loaded_ = false;
    // The position is not recorded on this path, so the next load uses whatever geometry the state
    // last held.
    ClearPanels();
    event->accept();
}

void frmMtDat::Form_Load()
{
    loaded_ = true;
    s_.MtDatLoaded = kTrue;
    const TwipsGeometry& g = s_.MtDatWindow;
    int top = g.Top, left = g.Left;
    // Top and Left both 0 stand for no stored position; a window at the very left edge with
    // another Top still counts as placed.
    if (top == 0 && left == 0 && mainWindow_) {
        // No place of its own yet: beside the main window, not over the map.
        const QScreen* screen = mainWindow_->screen();
        const QPoint at =
            PlaceBeside(mainWindow_->frameGeometry(), QSize(TwipsToPixels(g.Width), TwipsToPixels(g.Height)),
                        screen ? screen->availableGeometry() : mainWindow_->frameGeometry());
        // PlaceBeside works in pixels, so the size goes in converted and the result is turned back
        // into twips for PlaceWindowTwips.
        top = at.y() * kTwipsPerPixel;
        left = at.x() * kTwipsPerPixel;
    }
    PlaceWindowTwips(this, top, left, g.Height, g.Width);
    ShowMtDat();
    // Gives the activation back to the main window, so opening this one does not take the keyboard
    // from it.
    if (mainWindow_)
        mainWindow_->activateWindow();
}

void frmMtDat::Form_Activate()
{
    ShowMtDat();
}

// Shows a record that need not be the one behind the current plot. The pin is tied to CurPlot as
// it stands now, so CurPlot has to be set before this call. The panels change at the next
// ShowMtDat, not here.
void frmMtDat::PinRecord(int mtIndex)
{
    pinnedIndex_ = mtIndex;
    pinnedPlot_ = s_.CurPlot;
}

void frmMtDat::ClearPanels()
{
    for (TextPanel* panel : {pnlYomi1, pnlSanmei1, pnlYomi2, pnlSanmei2, pnlHyoko, pnlSankaku, pnlMeizan, pnlKen1,
                             pnlKen2, pnlKen3, pnl25map, pnl5map, pnl20map})
        panel->clear();
    txtGuide->clear();
    // Null tells the climb row that no record is shown.
    climb->showRecord(nullptr);
}

void frmMtDat::ShowMtDat()
{
    // An out-of-range CurPlot gives -1, meaning no record.
    int index = (s_.CurPlot >= 0 && s_.CurPlot < s_.PlotCount) ? s_.PlotList[s_.CurPlot].Index : -1;
    // With record 120 pinned at plot 4, 120 is shown while CurPlot stays 4. The first refresh at
    // another plot drops the pin for good, so going back to 4 shows that plot's own record.
    if (pinnedIndex_ >= 0 && s_.CurPlot == pinnedPlot_)
        index = pinnedIndex_;
    else
        pinnedIndex_ = -1;
    // Without a valid record the panels are left as they are, not cleared.
    if (index >= 0 && index < int(s_.MtData.size())) {
        const MtRecord& r = s_.MtData[index];

        pnlSanmei1->setText(r.Sanmei);
        pnlYomi1->setText(RomanisedReading(r.Yomi));
        // The name and its reading are fitted together from one minimum taken from the name's
        // length.
        FitPanels({pnlSanmei1, pnlYomi1}, CaptionPanelWidth(pnlSanmei1->text(), 160));
        pnlSanmei1->setVisible(true);
        pnlYomi1->setVisible(true);
        pnlSanmei2->setVisible(false);
        pnlYomi2->setVisible(false);

        // The second name is optional. Without one its panels are hidden along with both copies of
        // the heading, and the old text in them does no harm because it is replaced before they
        // are shown again.
        const bool alias = !r.Sanmei2.isEmpty();
        if (alias) {
            pnlSanmei2->setText(r.Sanmei2);
            pnlYomi2->setText(RomanisedReading(r.Yomi2));
            FitPanels({pnlSanmei2, pnlYomi2}, CaptionPanelWidth(pnlSanmei2->text(), 0));
        }
        pnlSanmei2->setVisible(alias);
        pnlYomi2->setVisible(alias);
        lblBetumei1->setVisible(alias);
        lblBetumei2->setVisible(alias);

        pnlHyoko->setText(NumberForm(r.Hyoko) + QStringLiteral("m"));
        pnlSankaku->setText(SankakuText(r.Sankaku));
        pnlMeizan->setText(MeizanText(r.Meizan));

        pnlKen1->setText(r.Ken1);
        // "*" in Ken2 or Ken3 marks an unused entry, so the panel is hidden instead of showing the
        // asterisk. Ken1 has no such test.
        const bool ken2 = r.Ken2 != QLatin1String("*");
        if (ken2)
            pnlKen2->setText(r.Ken2);
        pnlKen2->setVisible(ken2);
        const bool ken3 = r.Ken3 != QLatin1String("*");
        if (ken3)
            pnlKen3->setText(r.Ken3);
        pnlKen3->setVisible(ken3);

        pnl25map->setText(r.Map25);
        pnl5map->setText(r.Map5);
        pnl20map->setText(r.Map20);
        txtGuide->setPlainText(r.Guide);
        // Fitted one at a time, each against its own laid-out width, so a long text in one does
        // not affect its neighbours.
        for (TextPanel* panel :
             {pnlHyoko, pnlSankaku, pnlMeizan, pnlKen1, pnlKen2, pnlKen3, pnl25map, pnl5map, pnl20map})
            FitPanels({panel}, panel->property(kLaidOutWidth).toInt());
        climb->showRecord(&r);
    }
    // Outside the test above, so the busy state ends even when there was no record to show.
    platform_.setBusy(false);
}

// Stores the position but not the size, and hides without closing, so closeEvent does not run and
// the panels keep their contents.
void frmMtDat::cmdExit_Click()
{
    const TwipsGeometry g = RecordWindowTwips(this);
    s_.MtDatWindow.Top = g.Top;
    s_.MtDatWindow.Left = g.Left;
    hide();
}

// Unlike cmdExit_Click, this records the size along with the position.
void frmMtDat::RecordGeometry()
{
    s_.MtDatWindow = RecordWindowTwips(this);
}
