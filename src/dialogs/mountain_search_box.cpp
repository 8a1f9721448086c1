/*
 * Searches mountains as the user types and offers the hits in a floating list that never takes the
 * focus. Each edit goes through refresh, which empties the list, asks the lazily built index, and
 * has fill make the rows and showList place them. Choosing has two stages held in chosen_: the
 * first Enter or click announces the mountain, and Enter on that same one asks for its details.
 * Hits are indices into MtData, so databaseChanged must be called whenever the records are
 * replaced.
 */
#include "dialogs/mountain_search_box.h"

#include "core/state.h"
#include "core/units.h"
#include "dialogs/clear_button.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/romanised_reading.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

namespace {

enum Column { Name, Reading, Elevation, Prefecture, Note, ColumnCount };
// Each row carries its MtData index under this role in the Name column; -1 marks the notice row,
// which the handlers refuse.
constexpr int kIndexRole = Qt::UserRole;
constexpr int kListWidth = 420;
// Limits the list's height and sets the step of the page keys; further rows are reached by
// scrolling.
constexpr int kVisibleRows = 10;
constexpr int kMaxNameWidth = 140;
// In English the reading carries its romanisation: a wider list.
constexpr int kRomanisedListWidth = 560;
constexpr int kMaxRomanisedWidth = 260;
// The dialogs' text size, so that the rows read as the windows do.
constexpr int kFontPixels = 15;

// 山梨県・静岡県: every prefecture of the record, "*" being none.
QString Prefectures(const MtRecord& r)
{
    QStringList kens;
    for (const QString* k : {&r.Ken1, &r.Ken2, &r.Ken3})
        if (!k->isEmpty() && *k != QLatin1String("*"))
            kens << *k;
    return kens.join(u'・');
}

}  // namespace

MountainSearchBox::MountainSearchBox(const State& s, QWidget* parent) : QLineEdit(parent), s_(s)
{
    setPlaceholderText(tr("山を検索"));
    setAccessibleName(tr("山を検索"));
    EnableClearButtonWhenTyped(this);

    // A window of its own that is never activated, so the typing stays here.
    list_ = new QTreeWidget(this);
    // The window flags turn the child into a top-level window, so it can reach past the edges of
    // the main window while this box still owns it.
    list_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    list_->setAttribute(Qt::WA_ShowWithoutActivating);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setFont(PGothicFont(kFontPixels));
    list_->setColumnCount(ColumnCount);
    list_->setHeaderLabels({tr("山名"), tr("よみ"), tr("標高"), tr("都道府県"), QString()});
    list_->setRootIsDecorated(false);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    // showList relies on this when it computes the height from the first row alone.
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setStretchLastSection(true);
    connect(list_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { choose(item); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // The notice row has no mountain to open.
        if (item->data(Name, kIndexRole).toInt() < 0)
            return;
        choose(item);
        hideList();
        emit detailRequested(item->data(Name, kIndexRole).toInt());
    });
    // textEdited comes only from the user's own editing, so a text set by the program opens no
    // list. The textChanged handler below adds the one other case that matters, the field being
    // emptied by any means.
    connect(this, &QLineEdit::textEdited, this, &MountainSearchBox::refresh);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            refresh(t);
    });
    databaseChanged();
}

MountainSearchBox::~MountainSearchBox() = default;

void MountainSearchBox::databaseChanged()
{
    // Made again at the first search: the start does not wait for it.
    indexStale_ = true;
    chosen_ = -1;
    const bool loaded = s_.MtCount > 0;
    setEnabled(loaded);
    setToolTip(loaded ? tr("山名・よみで山を探します (Ctrl+F)")
                      : tr("山岳データベースが読み込まれていないため、検索できません"));
    if (!loaded)
        clear();
    refresh(text());
}

const MountainSearchIndex& MountainSearchBox::index()
{
    if (indexStale_) {
        index_.rebuild(s_);
        indexStale_ = false;
    }
    return index_;
}

void MountainSearchBox::refresh(const QString& text)
{
    // New text voids the choice, so the next Enter chooses a mountain and does not open the
    // details of the former one.
    chosen_ = -1;
    list_->clear();
    // The search key decides, not the raw text: input that yields an empty key closes the list.
    if (SearchKey(text, false).isEmpty()) {
        hideList();
        return;
    }
    fill(index().find(text, kMaxRows));
    showList();
}

void MountainSearchBox::focusInEvent(QFocusEvent* e)
{
    // The extraction may have changed meanwhile: mark the rows again, the
    // current row and the choice kept.
    const int current = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    list_->clear();
    if (!SearchKey(text(), false).isEmpty()) {
        fill(index().find(text(), kMaxRows));
        // fill adds at least one row, so the upper bound is never below 0; a current of -1 becomes
        // the first row. The list is not shown here, only made ready.
        list_->setCurrentItem(list_->topLevelItem(std::clamp(current, 0, list_->topLevelItemCount() - 1)));
    }
    QLineEdit::focusInEvent(e);
}

void MountainSearchBox::fill(const QList<SearchHit>& hits)
{
    // Expects an emptied list, since rows are appended.
    const QBrush grey = list_->palette().brush(QPalette::Disabled, QPalette::Text);
    if (hits.isEmpty()) {
        // One grey row that cannot be chosen.
        auto* item = new QTreeWidgetItem({tr("該当する山はありません")});
        item->setFlags(Qt::NoItemFlags);
        item->setData(Name, kIndexRole, -1);
        item->setFirstColumnSpanned(true);
        item->setForeground(Name, grey);
        list_->addTopLevelItem(item);
        return;
    }
    // One pass over the extraction gives a flag for each record, so a hit needs no search through
    // ExtIndex. Entries outside MtData are ignored.
    std::vector<bool> extracted(s_.MtData.size(), false);
    for (int i = 0; i < s_.ExtCount && i < int(s_.ExtIndex.size()); ++i)
        if (s_.ExtIndex[i] >= 0 && s_.ExtIndex[i] < int(extracted.size()))
            extracted[s_.ExtIndex[i]] = true;
    QList<QTreeWidgetItem*> items;
    for (const SearchHit& h : hits) {
        const MtRecord& r = s_.MtData[h.index];
        auto* item = new QTreeWidgetItem({r.Sanmei, RomanisedReading(r.Yomi),
                                          NumberForm(r.Hyoko).trimmed() + QStringLiteral("m"), Prefectures(r),
                                          extracted[h.index] ? QString() : tr("抽出条件外")});
        item->setData(Name, kIndexRole, h.index);
        item->setTextAlignment(Elevation, Qt::AlignRight | Qt::AlignVCenter);
        // Grey only marks a summit outside the extraction; the row keeps its flags and can still
        // be chosen.
        if (!extracted[h.index])
            for (int c = 0; c < ColumnCount; ++c)
                item->setForeground(c, grey);
        items << item;
    }
    list_->addTopLevelItems(items);
    // The first hit becomes current, so Enter works without an arrow key. Nothing is announced
    // until choose runs.
    list_->setCurrentItem(items.first());
}

void MountainSearchBox::showList()
{
    // Each column as wide as its texts, the name and reading within bounds.
    for (int c = 0; c < Note; ++c)
        list_->resizeColumnToContents(c);
    list_->setColumnWidth(Name, std::min(list_->columnWidth(Name), kMaxNameWidth));
    const bool romanised = ShowsRomanisedReadings();
    list_->setColumnWidth(Reading,
                          std::min(list_->columnWidth(Reading), romanised ? kMaxRomanisedWidth : kMaxNameWidth));
    const int listWidth = romanised ? kRomanisedListWidth : kListWidth;
    const int rowHeight = list_->sizeHintForRow(0) > 0 ? list_->sizeHintForRow(0) : fontMetrics().height() + 4;
    // With 12 hits the window is 10 rows high, with 3 it is 3 rows high.
    const int rows = std::min(list_->topLevelItemCount(), kVisibleRows);
    const int height = list_->header()->sizeHint().height() + rows * rowHeight + 2 * list_->frameWidth();
    QPoint at = mapToGlobal(QPoint(0, this->height()));
    // Kept on the screen: to the left when the box is near the right edge.
    if (const QScreen* sc = screen()) {
        const QRect avail = sc->availableGeometry();
        // On a screen from 0 to 1919, a 420 pixel list under a box at 1700 moves to 1499. The left
        // edge is applied last, so it wins when the screen is narrower than the list.
        at.setX(std::max(avail.left(), std::min(at.x(), avail.right() - listWidth)));
    }
    list_->setGeometry(QRect(at, QSize(listWidth, height)));
    list_->show();
    list_->raise();
}

void MountainSearchBox::hideList()
{
    list_->hide();
}

void MountainSearchBox::choose(QTreeWidgetItem* item)
{
    if (!item || item->data(Name, kIndexRole).toInt() < 0)
        return;
    list_->setCurrentItem(item);
    // Stored before the signal, so the choice is already in place for any handler. The list stays
    // open, letting a second Enter ask for the details.
    chosen_ = item->data(Name, kIndexRole).toInt();
    emit mountainChosen(chosen_);
}

void MountainSearchBox::moveCurrent(int by)
{
    const int n = list_->topLevelItemCount();
    if (n == 0)
        return;
    QTreeWidgetItem* current = list_->currentItem();
    const int row = current ? list_->indexOfTopLevelItem(current) : -1;
    // The ends stop the movement, with no wrapping: in 5 rows, 9 down from row 3 stays at row 4.
    // Without a current row the count starts at -1, so Down lands on row 0.
    list_->setCurrentItem(list_->topLevelItem(std::clamp(row + by, 0, n - 1)));
}

bool MountainSearchBox::event(QEvent* e)
{
    // Esc closes an open list before any window shortcut takes the key.
    if (e->type() == QEvent::ShortcutOverride && list_->isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // Accepting sends Esc back as an ordinary key press, and keyPressEvent then hides the
            // list.
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void MountainSearchBox::keyPressEvent(QKeyEvent* e)
{
    const bool listed = list_->isVisible() && list_->topLevelItemCount() > 0;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QTreeWidgetItem* item = list_->currentItem();
        // Enter is swallowed when there is nothing to choose, so it does not reach the base class.
        if (!item || item->data(Name, kIndexRole).toInt() < 0) {
            e->accept();
            return;
        }
        const int index = item->data(Name, kIndexRole).toInt();
        // Moving the current row leaves chosen_ as it was, so Enter on another row chooses that
        // one first.
        if (index == chosen_) {
            hideList();
            emit detailRequested(index);
        } else {
            // The rows survive hiding, so a closed list can be shown again without a new search.
            if (!listed)
                showList();
            choose(item);
        }
        e->accept();
        return;
    }
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (list_->topLevelItemCount() > 0) {
            if (!listed)
                showList();
            // One less than the visible rows, 9 of 10, so a page step keeps one row in sight.
            const int page = kVisibleRows - 1;
            const int by = e->key() == Qt::Key_Down ? 1
                : e->key() == Qt::Key_Up            ? -1
                : e->key() == Qt::Key_PageDown      ? page
                                                    : -page;
            moveCurrent(by);
            e->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        // With the list closed, Esc is passed on to the base class.
        if (listed) {
            hideList();
            e->accept();
            return;
        }
        break;
    default: break;
    }
    QLineEdit::keyPressEvent(e);
}

void MountainSearchBox::focusOutEvent(QFocusEvent* e)
{
    // A click into the list keeps it; any other focus change closes it.
    if (e->reason() != Qt::PopupFocusReason)
        hideList();
    QLineEdit::focusOutEvent(e);
}
