/*
 * Rebuilds the whole tree each time a directory is opened: the chain of parents from the root,
 * each the child of the one before, then the open directory's subdirectories below it. Each item
 * carries its full path under kPathRole, which activation hands to setDirectory() and
 * highlightedPath() reads.
 */
#include "dialogs/directory_list.h"

#include <QDir>
#include <QHeaderView>
#include <QStyle>

namespace {

constexpr int kPathRole = Qt::UserRole;

}  // namespace

DirectoryList::DirectoryList(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(12);
    // Every level is always open, so no branch arrows.
    setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // toString() yields a string of its own, needed because setDirectory() deletes the activated
    // item in clear().
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { setDirectory(item->data(0, kPathRole).toString()); });
}

void DirectoryList::setDirectory(const QString& path)
{
    directory_ = QDir::cleanPath(path);
    clear();

    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the root down to the open directory.
    QStringList chain;
    // For /home/user the chain becomes /, /home, /home/user. The second test below also ends the
    // loop at a path that is its own parent, such as ".".
    for (QString p = directory_;; p = QFileInfo(p).path()) {
        chain.prepend(p);
        if (QDir(p).isRoot() || QFileInfo(p).path() == p)
            break;
    }
    QTreeWidgetItem* parentItem = nullptr;
    for (const QString& p : chain) {
        // The root has an empty fileName(), so it shows its path instead.
        const QString name = QDir(p).isRoot() ? p : QFileInfo(p).fileName();
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        item->setText(0, name);
        item->setIcon(0, openIcon);
        item->setData(0, kPathRole, p);
        parentItem = item;
    }
    QTreeWidgetItem* openItem = parentItem;

    const QDir dir(directory_);
    const QStringList subdirs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subdirs) {
        auto* item = new QTreeWidgetItem(openItem);
        item->setText(0, name);
        item->setIcon(0, closedIcon);
        item->setData(0, kPathRole, dir.filePath(name));
    }

    // Comes after the items are in, as it opens only what the tree holds at the call.
    expandAll();
    setCurrentItem(openItem);
    scrollToItem(openItem);
}

QString DirectoryList::highlightedPath() const
{
    const QTreeWidgetItem* item = currentItem();
    return item ? item->data(0, kPathRole).toString() : directory_;
}
