#pragma once
// A directory list: the open directory with its parents above it and its
// subdirectories below, each indented one step deeper. Double-clicking an
// entry opens it; a single click only highlights it.
#include <QString>
#include <QTreeWidget>

class DirectoryList : public QTreeWidget {
    Q_OBJECT
public:
    explicit DirectoryList(QWidget* parent);

    // Opens the directory (an absolute, cleaned path) and highlights it.
    void setDirectory(const QString& path);
    QString directory() const { return directory_; }
    // The full path of the highlighted entry, or of the open directory when
    // nothing else is highlighted.
    QString highlightedPath() const;

private:
    QString directory_;
};
