/*
 * Shows the model's summits in a filterable, sortable table and keeps the chosen summit across
 * every rebuild of the rows. Summits are passed in and out as MtData indices, since row numbers
 * change with sorting and filtering. Each rebuild reads the choice first, changes the model, then
 * restores the choice through select, which holds quiet_ so that nothing is announced. Changes
 * that arrive while the list is hidden only set stale_, and the next showEvent does the work.
 */
#include "dialogs/mountain_list_dock.h"

#include "core/mountain_list_model.h"
#include "dialogs/clear_button.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// Paints the row of the summit under the map's pointer as if it had the
// pointer itself.
class HoverRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The MtData index of the lit summit, -1 for none. Whoever changes it must also repaint the
    // viewport, as the model reports no change.
    int mtIndex = -1;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (mtIndex >= 0 && index.data(MountainListModel::MtIndexRole).toInt() == mtIndex) {
            option->backgroundBrush = option->palette.brush(QPalette::Highlight);
            // Lighter than the plain highlight colour, so a lit row can be told from the selected
            // one.
            option->backgroundBrush.setColor(option->backgroundBrush.color().lighter(170));
        }
    }
};

MountainListDock::MountainListDock(const State& s, QWidget* parent)
    : QDockWidget(QCoreApplication::translate("MountainListDock", "山リスト"), parent)
{
    setObjectName(QStringLiteral("dockList"));
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::RightDockWidgetArea);

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout();
    count_ = new QLabel(body);
    export_ = new QToolButton(body);
    export_->setText(QCoreApplication::translate("MountainListDock", "書き出し"));
    export_->setPopupMode(QToolButton::InstantPopup);
    export_->setFocusPolicy(Qt::TabFocus);
    export_->hide();
    top->addWidget(count_, 1);
    top->addWidget(export_);
    filter_ = new QLineEdit(body);
    filter_->setPlaceholderText(QCoreApplication::translate("MountainListDock", "絞り込み"));
    filter_->setAccessibleName(QCoreApplication::translate("MountainListDock", "絞り込み"));
    EnableClearButtonWhenTyped(filter_);
    filter_->installEventFilter(this);
    model_ = new MountainListModel(s, this);
    table_ = new QTableView(body);
    table_->setAccessibleName(QCoreApplication::translate("MountainListDock", "山リスト"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of moving from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->horizontalHeader()->setSortIndicatorShown(true);
    // Column -1 means no sorting. It must be set before setSortingEnabled, which sorts at once by
    // the indicator's column.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->setSortingEnabled(true);
    table_->installEventFilter(this);
    delegate_ = new HoverRowDelegate(table_);
    table_->setItemDelegate(delegate_);
    layout->addLayout(top);
    layout->addWidget(filter_);
    layout->addWidget(table_, 1);
    setWidget(body);
    setFocusProxy(table_);

    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Read before the filter is applied, because a model reset empties the selection. A summit
        // that the filter removes loses its choice and does not get it back when the filter is
        // cleared.
        const int chosen = selected();
        model_->setFilterText(text);
        select(chosen);
    });
    // The selection model exists only once setModel has run, so this connection has to come after
    // it.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { rowChanged(); });
    connect(table_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (const int mtIndex = model_->mtIndexAt(index.row()); mtIndex >= 0)
            emit detailRequested(mtIndex);
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { updateCount(); });
    updateCount();
}

MountainListDock::~MountainListDock() = default;

void MountainListDock::addExportActions(const QList<QAction*>& actions)
{
    export_->addActions(actions);
    // The button stays hidden until it has a command to offer.
    export_->setVisible(!export_->actions().isEmpty());
    table_->addActions(actions);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void MountainListDock::databaseChanged()
{
    // A hidden list catches up when it is shown: the start does not wait
    // for sort keys nobody looks at yet.
    stale_ = true;
    if (!isHidden())
        catchUp();
}

void MountainListDock::refill()
{
    // Rows that are already stale need the full rebuild, which covers the refill; a hidden list
    // just stays marked until it is shown.
    if (stale_ || isHidden()) {
        databaseChanged();
        return;
    }
    const int chosen = selected();
    model_->refill();
    select(chosen);
}

void MountainListDock::catchUp()
{
    stale_ = false;
    const int chosen = selected();
    model_->databaseChanged();
    select(chosen);
}

void MountainListDock::showEvent(QShowEvent* e)
{
    // Done before the base class handles the event, so the list appears with its current rows.
    if (stale_)
        catchUp();
    QDockWidget::showEvent(e);
}

void MountainListDock::highlight(int mtIndex)
{
    // The same summit again does nothing, so a list the user has scrolled meanwhile is not pulled
    // back.
    if (delegate_->mtIndex == mtIndex)
        return;
    delegate_->mtIndex = mtIndex;
    table_->viewport()->update();
    if (const int row = model_->rowOf(mtIndex); row >= 0)
        table_->scrollTo(model_->index(row, 0));
}

int MountainListDock::highlighted() const
{
    return delegate_->mtIndex;
}

void MountainListDock::select(int mtIndex)
{
    // The former value is restored at the end, not false, so a call made while quiet_ is already
    // set does not end the silence early. The selection model still signals, so the table
    // repaints; only rowChanged keeps still.
    const bool wasQuiet = quiet_;
    quiet_ = true;
    const int row = model_->rowOf(mtIndex);
    if (row < 0) {
        // A summit that is not listed, filtered out for example, clears the choice in the same way
        // as -1.
        table_->selectionModel()->clear();
    } else {
        const QModelIndex index = model_->index(row, 0);
        table_->selectionModel()->setCurrentIndex(index,
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table_->scrollTo(index);
    }
    quiet_ = wasQuiet;
}

int MountainListDock::selected() const
{
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : model_->mtIndexAt(rows.first().row());
}

void MountainListDock::rowChanged()
{
    if (quiet_)
        return;
    const QModelIndex current = table_->selectionModel()->currentIndex();
    if (const int mtIndex = model_->mtIndexAt(current.row()); mtIndex >= 0)
        emit mountainChosen(mtIndex);
}

void MountainListDock::updateCount()
{
    count_->setText(model_->countText());
}

bool MountainListDock::eventFilter(QObject* watched, QEvent* e)
{
    // A key can come twice: first as ShortcutOverride, asking whether the widget wants it before
    // the shortcuts do, then as KeyPress.
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
        return QDockWidget::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    if (watched == filter_ && key->key() == Qt::Key_Escape && !filter_->text().isEmpty()) {
        // The field's own key: it must not reach the window's Esc.
        e->accept();
        // Accepting the override makes Esc arrive as a key press, and only that clears the text.
        // With an empty field neither case applies, and Esc goes on to the window.
        if (e->type() == QEvent::KeyPress)
            filter_->clear();
        return true;
    }
    if (watched == filter_ && e->type() == QEvent::KeyPress && key->key() == Qt::Key_Down && model_->rowCount() > 0) {
        // Down from the field goes on into the rows.
        table_->setFocus(Qt::TabFocusReason);
        // With no current row the first one is chosen, which announces it through rowChanged. An
        // existing choice is left alone and only the focus moves.
        if (!table_->currentIndex().isValid())
            table_->setCurrentIndex(model_->index(0, 0));
        return true;
    }
    if (watched == table_ && e->type() == QEvent::KeyPress
        && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        if (const int mtIndex = model_->mtIndexAt(table_->currentIndex().row()); mtIndex >= 0)
            emit detailRequested(mtIndex);
        // Enter is consumed even when there is no row to open.
        return true;
    }
    return QDockWidget::eventFilter(watched, e);
}
