#include "app/help_window.h"

#include "app/help_placement.h"
#include "app/help_resources.h"
#include "core/regular_file.h"
#include "dialogs/dialog_fonts.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {

// Far above any help file.
constexpr qint64 kMaxHelpFileBytes = 16LL * 1024 * 1024;

void OfferBrowser(QWidget* parent, const QUrl& url)
{
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Kumoro"),
        QCoreApplication::translate("help_window", "このページをブラウザで開きますか？\n%1").arg(url.toDisplayString()),
        QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QCoreApplication::translate("help_window", "はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("help_window", "いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    if (box.clickedButton() == yes)
        QDesktopServices::openUrl(url);
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QCoreApplication::translate("help_window", "Kumoro ヘルプ"));
    setFont(PGothicFont(15));
    resize(760, 540);

    tabs_ = new QTabWidget;
    contents_ = new QListWidget;
    tabs_->addTab(contents_, QCoreApplication::translate("help_window", "目次"));

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(new QLabel(QCoreApplication::translate("help_window", "調べたい言葉を入力してください:")));
    search_ = new QLineEdit;
    search_->setClearButtonEnabled(true);
    indexLayout->addWidget(search_);
    keywords_ = new QListWidget;
    indexLayout->addWidget(keywords_);
    tabs_->addTab(indexPage, QCoreApplication::translate("help_window", "キーワード"));

    page_ = new HelpPage;
    page_->setOpenLinks(false);
    openRemoteLink = [this](const QUrl& url) { OfferBrowser(this, url); };

    auto* splitter = new QSplitter;
    splitter->addWidget(tabs_);
    splitter->addWidget(page_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 530});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    connect(contents_, &QListWidget::itemClicked, this, &HelpWindow::openKeyword);
    connect(contents_, &QListWidget::itemActivated, this, &HelpWindow::openKeyword);
    connect(keywords_, &QListWidget::itemClicked, this, &HelpWindow::openKeyword);
    connect(keywords_, &QListWidget::itemActivated, this, &HelpWindow::openKeyword);
    connect(search_, &QLineEdit::textChanged, this, &HelpWindow::filterKeywords);
    connect(search_, &QLineEdit::returnPressed, this, [this] { openKeyword(keywords_->currentItem()); });
    connect(page_, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
}

void HelpWindow::setDocument(HelpDocument document)
{
    document_ = std::move(document);
    if (!document_.Title.isEmpty())
        setWindowTitle(document_.Title);
    page_->document()->setDefaultStyleSheet(document_.StyleSheet);
    fillLists();
}

// Every list item carries the context id it opens; -1 opens the contents.
void HelpWindow::fillLists()
{
    contents_->clear();
    auto* top = new QListWidgetItem(QCoreApplication::translate("help_window", "目次"), contents_);
    top->setData(Qt::UserRole, -1);
    for (const HelpTopic& t : document_.Topics) {
        auto* item = new QListWidgetItem(QStringLiteral("　") + t.Title, contents_);
        item->setData(Qt::UserRole, t.Context);
    }

    struct Entry {
        QString keyword;
        const HelpTopic* topic;
    };
    std::vector<Entry> entries;
    std::map<QString, int> uses;
    for (const HelpTopic& t : document_.Topics)
        for (const QString& k : t.Keywords) {
            entries.push_back({k, &t});
            ++uses[k];
        }
    QCollator collator{QLocale(QLocale::Japanese)};
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return collator.compare(a.keyword, b.keyword) < 0; });
    keywords_->clear();
    for (const Entry& e : entries) {
        // A keyword found in several topics names the topic it leads to.
        const QString text =
            uses[e.keyword] > 1 ? e.keyword + QStringLiteral("（") + e.topic->Title + QStringLiteral("）") : e.keyword;
        auto* item = new QListWidgetItem(text, keywords_);
        item->setData(Qt::UserRole, e.topic->Context);
    }
    filterKeywords(search_->text());
}

void HelpWindow::filterKeywords(const QString& text)
{
    const QString wanted = text.trimmed();
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < keywords_->count(); ++i) {
        QListWidgetItem* item = keywords_->item(i);
        const bool shown = wanted.isEmpty() || item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    keywords_->setCurrentItem(first);
}

void HelpWindow::openKeyword(QListWidgetItem* item)
{
    if (!item || item->isHidden())
        return;
    const int context = item->data(Qt::UserRole).toInt();
    if (context < 0)
        showContents();
    else
        showContext(context);
}

void HelpWindow::openLink(const QUrl& url)
{
    if (url.scheme() == QLatin1String("topic"))
        showContext(url.path().toInt());
    else if (url.scheme() == QLatin1String("contents"))
        showContents();
    else if (IsRemoteHelpLink(url) && openRemoteLink)
        openRemoteLink(url);
}

void HelpWindow::showHtml(const QString& html)
{
    page_->setHtml(html);
}

void HelpWindow::showContents()
{
    tabs_->setCurrentIndex(0);
    contents_->setCurrentRow(0);
    showHtml(document_.ContentsHtml);
    currentPage_ = QStringLiteral("contents");
}

void HelpWindow::showFinder()
{
    tabs_->setCurrentIndex(1);
    search_->clear();
    search_->setFocus();
    if (currentPage_.isEmpty())
        showContents();
    tabs_->setCurrentIndex(1);
}

bool HelpWindow::showContext(int context)
{
    const HelpTopic* topic = document_.topic(context);
    if (!topic)
        return false;
    for (int i = 0; i < contents_->count(); ++i)
        if (contents_->item(i)->data(Qt::UserRole).toInt() == context)
            contents_->setCurrentRow(i);
    showHtml(topic->Html);
    currentPage_ = QStringLiteral("topic:%1").arg(context);
    return true;
}

QString HelpWindow::currentTab() const
{
    return tabs_->currentIndex() == 1 ? QStringLiteral("index") : QStringLiteral("contents");
}

HelpViewer::HelpViewer(Platform& platform) : platform_(platform) { }

HelpViewer::~HelpViewer()
{
    delete window_.data();
}

void HelpViewer::request(const QString& helpFile, HelpCommand command, int data)
{
    if (command == HelpCommand::Quit) {
        if (window_)
            window_->close();
        return;
    }
    if (command != HelpCommand::Contents && command != HelpCommand::Finder && command != HelpCommand::Context)
        return;
    if (!load(helpFile))
        return;

    if (command == HelpCommand::Finder)
        window_->showFinder();
    else if (command != HelpCommand::Context || !window_->showContext(data))
        window_->showContents();  // an unknown topic falls back to the contents
    ShowHelpWindow(window_, mainWindow_);
}

bool HelpViewer::load(const QString& helpFile)
{
    if (window_ && loadedFile_ == helpFile)
        return true;

    if (!IsAcceptableHelpFilePath(helpFile) || !QFileInfo(helpFile).isFile()) {
        platform_.messageBox(
            QCoreApplication::translate("help_window", "ヘルプファイル \"%1\" が見つかりません。").arg(helpFile),
            MsgIcon::Exclamation);
        return false;
    }
    QByteArray bytes;
    const RegularFileStatus status = ReadRegularFile(helpFile, kMaxHelpFileBytes, bytes);
    if (status != RegularFileStatus::Read && status != RegularFileStatus::TooLarge) {
        platform_.messageBox(
            QCoreApplication::translate("help_window", "ヘルプファイル \"%1\" を開けません。").arg(helpFile),
            MsgIcon::Exclamation);
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    QString error;
    if (status == RegularFileStatus::TooLarge)
        error = QCoreApplication::translate("help_window", "ファイルが大きすぎます。");
    else if (decoder.hasError())
        error = QCoreApplication::translate("help_window", "UTF-8 のテキストではありません。");
    HelpDocument document = error.isEmpty() ? ParseHelpDocument(text, &error) : HelpDocument{};
    if (!error.isEmpty()) {
        platform_.messageBox(
            QCoreApplication::translate("help_window", "ヘルプファイル \"%1\" の形式が正しくありません。\r\n%2")
                .arg(helpFile, error),
            MsgIcon::Exclamation);
        return false;
    }

    if (!window_)
        window_ = new HelpWindow;
    window_->setResourceDirectory(QFileInfo(helpFile).absolutePath());
    window_->setDocument(std::move(document));
    loadedFile_ = helpFile;
    return true;
}
