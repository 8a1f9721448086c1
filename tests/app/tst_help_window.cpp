// The help viewer: the help file's format, each request opening its page,
// the closing request, and a missing or broken file.
#include "app/help_resources.h"
#include "app/help_window.h"
#include "recording_platform.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <sys/stat.h>

namespace {

// KUMORO_SOURCE_DIR has to be a string literal macro, since it is joined to the path at compile
// time. The tests thus read the help file of the source tree, whatever the current directory is.
const QString kHelpFile = QStringLiteral(KUMORO_SOURCE_DIR "/data/Kumoro.HLP");

// A file that cannot be opened gives the same empty string as an empty file. ParseHelpDocument
// reports an error for empty text, so a missing help file still fails the caller's check on error.
QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Rows filtered out by a search can still be in the list as hidden items, so count() alone would
// not tell what the user sees.
QStringList VisibleItems(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden())
            items << list->item(i)->text();
    return items;
}

}  // namespace

// QTest runs the private slots, and a slot ending in _data supplies the rows for the slot of the
// same name. There are no data members: each test that needs a viewer builds its own HelpViewer
// and RecordingPlatform, so messages and windows do not carry over.
class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void shippedFileHasEveryTopic();
    void parsing_data();
    void parsing();
    void requestsOpenTheirPages_data();
    void requestsOpenTheirPages();
    void keywordSearchFindsTopic();
    void linksNavigate();
    void quitCloses();
    void quitWithoutHelpDoesNothing();
    void opensWhollyOnTheMainWindowsScreen();
    void usableWhileAModalDialogIsOpen();
    void sheetFilesNamedAsShipped();
    void brokenFileIsReported_data();
    void brokenFileIsReported();
    void helpFileInTheCurrentDirectoryIsNotRead();
    void helpFileThatIsNotAFile();
    void resourcesOnlyFromTheHelpDirectory_data();
    void resourcesOnlyFromTheHelpDirectory();
    void resourcePathIsInTheDirectory();
    void linksOutOfTheHelp();
};

// Parses the shipped file without opening a window, so a mistake in its markup shows here apart
// from any viewer behaviour.
void TestHelpWindow::shippedFileHasEveryTopic()
{
    QString error;
    const HelpDocument doc = ParseHelpDocument(ReadAll(kHelpFile), &error);
    QCOMPARE(error, QString());
    QVERIFY(!doc.ContentsHtml.isEmpty());
    // These are the ids that requestsOpenTheirPages asks for by number. An id missing from the
    // file would make the viewer fall back to the contents page, as the "unknown topic" row there
    // shows.
    for (int context : {4, 10, 14, 16}) {
        const HelpTopic* topic = doc.topic(context);
        QVERIFY2(topic, qPrintable(QString::number(context)));
        QVERIFY(!topic->Title.isEmpty());
        QVERIFY(topic->Keywords.size() >= 3);
        QVERIFY2(doc.ContentsHtml.contains(QStringLiteral("topic:%1").arg(context)), "listed in the contents");
    }
    // keywordSearchFindsTopic types this word and expects topic 10, so the two must change
    // together.
    QVERIFY(doc.topic(10)->Keywords.contains(QStringLiteral("三角点")));
}

// Where ok is false, the parser must set an error text. The contexts column still counts then: "no
// contents" expects an error and topic 4 as well, because topics that were read stay in the
// document.
void TestHelpWindow::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("contexts");  // ids in file order
    QTest::addColumn<QString>("firstKeywords");
    // The keywords "a, b,,a" split into a, b, an empty entry and a second a. Blanks are trimmed,
    // the empty entry and the repeat are dropped, and a|b is left.
    QTest::newRow("minimal") << "<section id=\"contents\">c</section><section data-context=\"4\" data-keywords=\"a, "
                                "b,,a\"><h1>T</h1></section>"
                             << true << "4"
                             << "a|b";
    // The ideographic comma and the full-width comma separate keywords just as the ASCII one does.
    // The attributes also stand in the other order here, so their order must not matter.
    QTest::newRow("Japanese separators") << "<section id=\"contents\"></section><section "
                                            "data-keywords=\"地図、縮尺，山\" data-context=\"10\">x</section>"
                                         << true << "10"
                                         << "地図|縮尺|山";
    // The upper-case tags of the contents section must match too. The second section with id 4 is
    // dropped without an error and does not add its keywords to the first.
    QTest::newRow("first of a duplicate id wins")
        << "<SECTION id=\"contents\"></SECTION><section data-context=\"4\" data-keywords=\"first\"></section><section "
           "data-context=\"4\" data-keywords=\"second\"></section>"
        << true << "4"
        << "first";
    // An id that is no number skips its section without an error, while " 16 " is accepted with
    // its blanks trimmed. A section without data-keywords gets an empty keyword list.
    QTest::newRow("non-numeric id skipped")
        << "<section id=\"contents\"></section><section data-context=\"x\">a</section><section data-context=\" 16 "
           "\">b</section>"
        << true << "16"
        << "";
    QTest::newRow("no contents") << "<section data-context=\"4\">a</section>" << false << "4"
                                 << "";
    QTest::newRow("no topic") << "<section id=\"contents\">c</section>" << false << ""
                              << "";
    // A section that is never closed is an error and yields no topic, so a file cut short does not
    // pass as a complete one.
    QTest::newRow("unclosed section") << "<section id=\"contents\">c</section><section data-context=\"4\">" << false
                                      << ""
                                      << "";
    QTest::newRow("empty") << "" << false << ""
                           << "";
}

void TestHelpWindow::parsing()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, contexts);
    QFETCH(QString, firstKeywords);
    QString error;
    const HelpDocument doc = ParseHelpDocument(text, &error);
    // The error text is the parser's sign of success or failure: empty means the document can be
    // used.
    QCOMPARE(error.isEmpty(), ok);
    QStringList ids;
    for (const HelpTopic& t : doc.Topics)
        ids << QString::number(t.Context);
    QCOMPARE(ids.join(QLatin1Char(',')), contexts);
    // front() is undefined on an empty container, so rows without topics are judged by the error
    // and the empty id list alone.
    if (!doc.Topics.empty())
        QCOMPARE(doc.Topics.front().Keywords.join(QLatin1Char('|')), firstKeywords);
}

// Commands are stored as plain ints and cast back to HelpCommand in the test. The page column
// holds what currentPage() returns: "contents", or "topic:" followed by the context id.
void TestHelpWindow::requestsOpenTheirPages_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("data");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("tab");
    QTest::newRow("contents") << int(HelpCommand::Contents) << 0 << "contents"
                              << "contents";
    // Finder shows the same page as Contents; the difference is the tab in front, which is the
    // index with its keyword search.
    QTest::newRow("finder") << int(HelpCommand::Finder) << 0 << "contents"
                            << "index";
    QTest::newRow("main window") << int(HelpCommand::Context) << 4 << "topic:4"
                                 << "contents";
    QTest::newRow("extraction") << int(HelpCommand::Context) << 10 << "topic:10"
                                << "contents";
    QTest::newRow("file settings") << int(HelpCommand::Context) << 14 << "topic:14"
                                   << "contents";
    QTest::newRow("display settings") << int(HelpCommand::Context) << 16 << "topic:16"
                                      << "contents";
    // No section has id 99. The request still opens the help, at the contents page, and no message
    // is shown.
    QTest::newRow("unknown topic") << int(HelpCommand::Context) << 99 << "contents"
                                   << "contents";
}

void TestHelpWindow::requestsOpenTheirPages()
{
    QFETCH(int, command);
    QFETCH(int, data);
    QFETCH(QString, page);
    QFETCH(QString, tab);
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    viewer.request(kHelpFile, HelpCommand(command), data);
    QVERIFY(platform.messages.empty());
    QVERIFY(viewer.window());
    QVERIFY(viewer.window()->isVisible());
    QCOMPARE(viewer.window()->currentPage(), page);
    QCOMPARE(viewer.window()->currentTab(), tab);
    // currentPage() is just a name, so the title is looked for in the displayed text to prove that
    // the topic's body was really loaded.
    if (page.startsWith(QLatin1String("topic:"))) {
        const HelpTopic* topic = viewer.window()->document().topic(data);
        QVERIFY(viewer.window()->page()->toPlainText().contains(topic->Title));
    }
}

void TestHelpWindow::keywordSearchFindsTopic()
{
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    viewer.request(kHelpFile, HelpCommand::Finder, 0);
    HelpWindow* w = viewer.window();
    // Nothing has been typed yet, so the list is unfiltered. The bound makes sure the search below
    // has something to narrow down.
    QVERIFY(VisibleItems(w->keywordList()).size() > 20);
    w->searchField()->setText(QStringLiteral("三角点"));
    const QStringList found = VisibleItems(w->keywordList());
    QVERIFY(!found.isEmpty());
    for (const QString& item : found)
        QVERIFY2(item.contains(QStringLiteral("三角点")), qPrintable(item));
    // Return in the search field opens a match without a row having been selected in the list
    // first.
    QTest::keyClick(w->searchField(), Qt::Key_Return);
    QCOMPARE(w->currentPage(), QStringLiteral("topic:10"));

    // This word matches no keyword, so the list goes empty. The page opened by the previous search
    // must stay, which is why this step comes after a successful one.
    w->searchField()->setText(QStringLiteral("存在しない言葉"));
    QVERIFY(VisibleItems(w->keywordList()).isEmpty());
    QTest::keyClick(w->searchField(), Qt::Key_Return);  // nothing to open
    QCOMPARE(w->currentPage(), QStringLiteral("topic:10"));
}

void TestHelpWindow::linksNavigate()
{
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    viewer.request(kHelpFile, HelpCommand::Contents, 0);
    HelpWindow* w = viewer.window();
    // Emitting the browser's own signal stands in for a mouse click, so the test need not find
    // where the link is drawn.
    emit w->page()->anchorClicked(QUrl(QStringLiteral("topic:14")));
    QCOMPARE(w->currentPage(), QStringLiteral("topic:14"));
    emit w->page()->anchorClicked(QUrl(QStringLiteral("contents:")));
    QCOMPARE(w->currentPage(), QStringLiteral("contents"));
    // One row stands ahead of the topics in this list, so row 2 belongs to Topics[1]. Setting the
    // current row does not emit itemClicked, hence the explicit signal.
    w->contentsList()->setCurrentRow(2);
    emit w->contentsList()->itemClicked(w->contentsList()->item(2));
    QCOMPARE(w->currentPage(), QStringLiteral("topic:%1").arg(w->document().Topics[1].Context));
}

void TestHelpWindow::quitCloses()
{
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    viewer.request(kHelpFile, HelpCommand::Context, 10);
    QVERIFY(viewer.window()->isVisible());
    viewer.request(kHelpFile, HelpCommand::Quit, 0);
    // The window pointer stays valid after Quit: the window is hidden, and the next request shows
    // it again.
    QVERIFY(!viewer.window()->isVisible());
    // Opened again later, it shows the page asked for.
    viewer.request(kHelpFile, HelpCommand::Context, 16);
    QVERIFY(viewer.window()->isVisible());
    QCOMPARE(viewer.window()->currentPage(), QStringLiteral("topic:16"));
}

void TestHelpWindow::quitWithoutHelpDoesNothing()
{
    // The closing request comes at every exit, also when the file is missing.
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    // Quit has to be handled before the file is looked at. Otherwise this path would bring up the
    // "not found" message while the program is closing.
    viewer.request(QStringLiteral("/nowhere/Kumoro.HLP"), HelpCommand::Quit, 0);
    QVERIFY(platform.messages.empty());
    QVERIFY(!viewer.window());
}

void TestHelpWindow::opensWhollyOnTheMainWindowsScreen()
{
    // A main window low on the screen: centred over it, the help window
    // would reach below the screen's bottom.
    QWidget main;
    const QRect area = main.screen()->availableGeometry();
    // The top is 300 above the area's bottom and the height is 280, so the window ends about 20
    // pixels above the bottom edge. A taller window centred over it would reach past that edge.
    main.setGeometry(area.left() + 20, area.bottom() - 300, 600, 280);
    main.show();
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    // Set before the request, because the position is chosen when the help window opens.
    viewer.setMainWindow(&main);
    viewer.request(kHelpFile, HelpCommand::Context, 4);
    // frameGeometry() includes the title bar and borders, so the decoration must fit on the screen
    // as well as the contents.
    QVERIFY(area.contains(viewer.window()->frameGeometry()));
}

void TestHelpWindow::usableWhileAModalDialogIsOpen()
{
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    viewer.request(kHelpFile, HelpCommand::Contents, 0);
    HelpWindow* help = viewer.window();
    QVERIFY(!help->parentWidget());
    {
        // The block ends the dialog's life before the last checks. A QObject deletes its children,
        // so a help window still parented to the dialog would be destroyed here.
        QDialog dialog;
        // show() with the modal flag blocks other windows as exec() does but returns at once, so
        // the test can go on.
        dialog.setModal(true);
        dialog.show();
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
        // A modal dialog blocks every window except its own.
        viewer.request(kHelpFile, HelpCommand::Context, 10);
        QCOMPARE(viewer.window(), help);
        // The existing window is moved under the dialog rather than a second one being created; as
        // its child it is not blocked.
        QCOMPARE(help->parentWidget(), &dialog);
        // Changing a widget's parent can clear its window flags, which would embed the help inside
        // the dialog. It has to remain a window of its own.
        QVERIFY(help->isWindow());
        QVERIFY(help->isVisible());
        dialog.done(QDialog::Rejected);
        QVERIFY(!help->parentWidget());  // the dialog's end does not take it along
    }
    QCOMPARE(viewer.window(), help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->currentPage(), QStringLiteral("topic:10"));
}

void TestHelpWindow::sheetFilesNamedAsShipped()
{
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    viewer.request(kHelpFile, HelpCommand::Context, 14);
    const QString text = viewer.window()->page()->toPlainText();
    // The comparison is made on the rendered text and is exact: the dash between the names is a
    // full-width tilde with one space on either side.
    QVERIFY2(text.contains(QStringLiteral("map00.bmp ～ map08.bmp")), qPrintable(text));
}

void TestHelpWindow::brokenFileIsReported_data()
{
    QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray() << "が見つかりません";
    // The byte 0xff never occurs in valid UTF-8, so decoding must fail and be reported instead of
    // showing replacement characters.
    QTest::newRow("not UTF-8") << QByteArray("<section id=\"contents\">\x82\xa0\xff</section>") << "UTF-8";
    // The contents section is there but no topic is, so the parser's own error has to reach the
    // user through the message.
    QTest::newRow("no topics") << QByteArray("<html><section id=\"contents\">x</section></html>") << "トピック";
}

void TestHelpWindow::brokenFileIsReported()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kumoro.HLP"));
    // The block closes the file, and so flushes it, before the viewer reads it.
    if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    viewer.request(path, HelpCommand::Contents, 0);
    // Quit after a failed opening must add neither a second message nor a window; the count of one
    // below covers both requests.
    viewer.request(path, HelpCommand::Quit, 0);

    QCOMPARE(platform.messages.size(), size_t(1));
    QCOMPARE(platform.messages[0].icon, MsgIcon::Exclamation);
    QVERIFY(platform.messages[0].text.contains(path));
    QVERIFY2(platform.messages[0].text.contains(reason), qPrintable(platform.messages[0].text));
    QVERIFY(!viewer.window());
}

void TestHelpWindow::helpFileInTheCurrentDirectoryIsNotRead()
{
    // The bare name, as it is when no help file lies beside the program: a
    // file of that name in whatever the current directory is stays unread.
    QTemporaryDir dir;
    // A complete, valid help file is copied, so nothing but its location can be the reason that it
    // is not opened.
    QVERIFY(QFile::copy(kHelpFile, dir.filePath(QStringLiteral("Kumoro.HLP"))));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    viewer.request(QStringLiteral("Kumoro.HLP"), HelpCommand::Contents, 0);
    // Restored before the checks, because a failing QCOMPARE returns at once and later tests would
    // then run in a directory that QTemporaryDir removes.
    QDir::setCurrent(previous);

    QCOMPARE(platform.messages.size(), size_t(1));
    QVERIFY(platform.messages[0].text.contains(QStringLiteral("Kumoro.HLP\" が見つかりません")));
    QVERIFY(!viewer.window());
}

void TestHelpWindow::helpFileThatIsNotAFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kumoro.HLP"));
    // Opening a FIFO for reading normally waits until someone writes to it. The viewer must
    // therefore recognise that the path is no regular file before opening it, or the program would
    // hang.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    viewer.request(path, HelpCommand::Contents, 0);
    QCOMPARE(platform.messages.size(), size_t(1));
    QVERIFY(!viewer.window());
}

namespace {

// A help directory inside a parent that holds a file the help must not
// reach; the help file tries every way out.
struct HostileHelp {
    HostileHelp()
    {
        // mkpath creates help and help/sub in one call. It has to come first, since QFile does not
        // create missing directories.
        QDir(parent.path()).mkpath(QStringLiteral("help/sub"));
        write(QStringLiteral("secret.png"), "secret");
        write(QStringLiteral("help/pic.png"), "picture");
        write(QStringLiteral("help/sub/pic.png"), "sub picture");
        write(QStringLiteral("help/style.css"), "p { color: red; }");
        // The link's name lies inside the help directory while its target lies outside, so a check
        // of the name alone would let it through.
        QFile::link(parent.filePath(QStringLiteral("secret.png")), parent.filePath(QStringLiteral("help/link.png")));
        // The contents page holds the picture references, which are met as soon as it is shown;
        // topic 4 holds the links that linksOutOfTheHelp follows.
        write(QStringLiteral("help/Kumoro.HLP"),
              "<html><head><title>T</title></head><body>"
              "<section id=\"contents\"><p>c"
              "<img src=\"file:///etc/passwd\"><img src=\"../../../../etc/hostname\">"
              "<img src=\"/etc/hostname\"><img src=\"https://example.com/x.png\"><img src=\"../secret.png\">"
              "<img src=\"pic.png\"></p></section>"
              "<section data-context=\"4\"><h1>t</h1><a href=\"https://example.com/\">web</a>"
              "<a href=\"file:///etc/passwd\">file</a></section></body></html>");
    }
    // QVERIFY returns from this function alone. A failed write is recorded, but the constructor
    // and the test carry on.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(parent.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString helpFile() const { return parent.filePath(QStringLiteral("help/Kumoro.HLP")); }

    // Removes the whole tree when destroyed, so the tests declare the fixture before the viewer
    // that reads from it.
    QTemporaryDir parent;
};

}  // namespace

void TestHelpWindow::resourcesOnlyFromTheHelpDirectory_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QByteArray>("loaded");  // empty: refused
    QTest::newRow("picture beside the file") << "pic.png" << QByteArray("picture");
    QTest::newRow("picture in a subdirectory") << "sub/pic.png" << QByteArray("sub picture");
    QTest::newRow("file address") << "file:///etc/passwd" << QByteArray();
    QTest::newRow("absolute path") << "/etc/hostname" << QByteArray();
    QTest::newRow("up and out") << "../../../../etc/hostname" << QByteArray();
    QTest::newRow("up to the parent") << "../secret.png" << QByteArray();
    // Decodes to "../secret.png", so the check has to look at the decoded path and not at the text
    // of the reference.
    QTest::newRow("up, encoded") << "%2E%2E/secret.png" << QByteArray();
    // This would lead back to help/pic.png, which exists, yet it is refused: a ".." step is not
    // accepted even when the result stays inside.
    QTest::newRow("down and up") << "sub/../pic.png" << QByteArray();
    QTest::newRow("link out of the directory") << "link.png" << QByteArray();
    QTest::newRow("web address") << "https://example.com/x.png" << QByteArray();
    QTest::newRow("host without scheme") << "//example.com/x.png" << QByteArray();
    QTest::newRow("home directory") << "~/secret.png" << QByteArray();
    // The file pic.png exists; the query part alone is what makes the reference refused.
    QTest::newRow("query") << "pic.png?x=1" << QByteArray();
    QTest::newRow("directory") << "sub" << QByteArray();
    QTest::newRow("missing") << "none.png" << QByteArray();
    // "%3A/" decodes to ":/", the prefix by which QFile opens files built into the program.
    QTest::newRow("Qt resource, encoded colon")
        << "%3A/qt-project.org/styles/commonstyle/images/standardbutton-ok-16.png" << QByteArray();
}

void TestHelpWindow::resourcesOnlyFromTheHelpDirectory()
{
    QFETCH(QString, reference);
    QFETCH(QByteArray, loaded);
    HostileHelp help;
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    viewer.request(help.helpFile(), HelpCommand::Contents, 0);
    QVERIFY(platform.messages.empty());
    // The reading function is checked by itself first, where a refusal is an empty array; the page
    // below turns that into a placeholder.
    QCOMPARE(ReadHelpResource(QFileInfo(help.helpFile()).path(), QUrl(reference)), loaded);

    // The page answers every reference with a value: given none, Qt's rich
    // text opens the reference as a file itself. The fixture's pictures are
    // not images either, so they too show the placeholder.
    QTextBrowser* page = viewer.window()->page();
    const QVariant image = page->loadResource(QTextDocument::ImageResource, QUrl(reference));
    QCOMPARE(image.typeId(), int(QMetaType::QImage));
    // 16 x 16 is the placeholder's size, the same for refused references and for bytes that do not
    // decode as an image.
    QCOMPARE(image.value<QImage>().size(), QSize(16, 16));
    const QVariant style = page->loadResource(QTextDocument::StyleSheetResource, QUrl(reference));
    // A refused style sheet becomes a single space: a non-empty value with no effect as CSS.
    // Accepted bytes come back as text, even those of pic.png.
    QCOMPARE(style.toString(), loaded.isEmpty() ? QStringLiteral(" ") : QString::fromUtf8(loaded));
}

void TestHelpWindow::resourcePathIsInTheDirectory()
{
    // A name beginning with ':' is a file of the directory, never a path of
    // Qt's resource system.
    const QString dir = QStringLiteral("/opt/kumoro/help");
    // Works on the path text alone, as this directory is not created by the test. The decoded name
    // ":pic.png" is put after the directory and a slash, so the colon is never the first
    // character.
    QCOMPARE(HelpResourcePath(dir, QUrl(QStringLiteral("%3Apic.png"))), dir + QStringLiteral("/:pic.png"));
    QCOMPARE(HelpResourcePath(dir, QUrl(QStringLiteral("sub/pic.png"))), dir + QStringLiteral("/sub/pic.png"));
}

void TestHelpWindow::linksOutOfTheHelp()
{
    HostileHelp help;
    RecordingPlatform platform;
    HelpViewer viewer(platform);
    viewer.request(help.helpFile(), HelpCommand::Context, 4);
    HelpWindow* w = viewer.window();
    QList<QUrl> offered;
    // Replaces the window's handler for remote links, so the test records the addresses and no
    // browser is started.
    w->openRemoteLink = [&](const QUrl& url) { offered << url; };

    emit w->page()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    emit w->page()->anchorClicked(QUrl(QStringLiteral("../secret.png")));
    // Neither a local file nor a relative path is a page of the help, so both clicks leave the
    // topic in place and nothing is handed to the handler.
    QCOMPARE(w->currentPage(), QStringLiteral("topic:4"));
    QVERIFY(offered.isEmpty());
    // A web link is passed on to the handler once, and the help itself stays on its page.
    emit w->page()->anchorClicked(QUrl(QStringLiteral("https://example.com/")));
    QCOMPARE(offered, QList<QUrl>{QUrl(QStringLiteral("https://example.com/"))});
    QCOMPARE(w->currentPage(), QStringLiteral("topic:4"));
}

// Supplies main() with the QApplication that the widgets need. The moc output is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"
