#pragma once
// Kumoro's own help viewer: reads the help file (UTF-8 HTML, one <section>
// per topic tagged with its context id and keywords, plus a contents page;
// see docs/help-format.md) and shows the contents, a keyword index with a
// search field, or a topic by its context id.
#include "app/help_document.h"
#include "app/help_page.h"
#include "core/platform.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QUrl;

// The viewer's window: the contents and the keyword index in tabs on the
// left, the page on the right.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void setDocument(HelpDocument document);
    const HelpDocument& document() const { return document_; }

    void showContents();
    void showFinder();
    bool showContext(int context);  // false when the file has no such topic

    // What the page shows: "contents", "topic:N"; the tab: "contents", "index".
    QString currentPage() const { return currentPage_; }
    QString currentTab() const;

    QTextBrowser* page() const { return page_; }

    // Pictures and style sheets come from this directory only.
    void setResourceDirectory(const QString& directory) { page_->setResourceDirectory(directory); }

    // Called for a click on a link to a web page: by default asks whether to
    // open it in the desktop's browser, and does so on yes.
    std::function<void(const QUrl&)> openRemoteLink;
    QLineEdit* searchField() const { return search_; }
    QListWidget* keywordList() const { return keywords_; }
    QListWidget* contentsList() const { return contents_; }

private:
    void fillLists();
    void filterKeywords(const QString& text);
    void openKeyword(QListWidgetItem* item);
    void openLink(const QUrl& url);
    void showHtml(const QString& html);

    HelpDocument document_;
    QString currentPage_;
    QTabWidget* tabs_ = nullptr;
    QListWidget* contents_ = nullptr;
    QLineEdit* search_ = nullptr;
    QListWidget* keywords_ = nullptr;
    HelpPage* page_ = nullptr;
};

// Carries out the help requests of the program. The file is read at the
// first request that shows something (and again when another file is asked
// for); a missing or unreadable file is reported through the platform's
// message box. The closing request closes the window and never reports.
class HelpViewer {
public:
    explicit HelpViewer(Platform& platform);
    ~HelpViewer();

    void request(const QString& helpFile, HelpCommand command, int data);

    HelpWindow* window() const { return window_.data(); }  // null until first shown

    // The window whose screen the help window first opens on.
    void setMainWindow(const QWidget* mainWindow) { mainWindow_ = mainWindow; }

private:
    bool load(const QString& helpFile);

    Platform& platform_;
    QString loadedFile_;
    // Owned here, or for a while by the modal dialog that asked for help.
    QPointer<HelpWindow> window_;
    QPointer<const QWidget> mainWindow_;
};
