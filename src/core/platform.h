#pragma once
// What the program asks of its platform and tests must observe. The program
// uses the Qt implementation (app/qt_platform.h); tests use a recorder
// (tests/support/recording_platform.h).
#include "core/report.h"

#include <QString>
#include <QStringList>

class QImage;

// Help viewer commands, numbered as the help requests have always been.
enum class HelpCommand : int { Context = 1, Quit = 2, Contents = 3, Finder = 11 };

struct OpenFileRequest {
    QString initialDir;
    QString filterDescription;  // "(CSV形式)"
    QString pattern;            // "*.csv"
    QString initialName;
    QString title;  // empty: the platform's default title
};

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box titled "Kumoro" with an OK button. The text keeps
    // its exact characters (CR, CR LF); the Qt side shows them as breaks.
    virtual void messageBox(const QString& text, MsgIcon icon) = 0;

    // Shows the message (OK only, no icon unless given) and ends the process
    // at once with a non-zero status, without saving settings. Never returns
    // in the program; the test recorder only records it.
    virtual void fatalEnd(const QString& text, MsgIcon icon = MsgIcon::None) = 0;

    // Shows a report's messages in order, the last through fatalEnd when
    // the report ends the program. False when it did: the caller stops.
    bool show(const Report& report)
    {
        for (size_t i = 0; i < report.messages.size(); ++i) {
            const Message& m = report.messages[i];
            if (report.mustEnd && i + 1 == report.messages.size()) {
                fatalEnd(m.text, m.icon);
                return false;
            }
            messageBox(m.text, m.icon);
        }
        return true;
    }

    // Program-wide mouse pointer: hourglass or default. A setting, not a stack.
    virtual void setBusy(bool busy) = 0;

    // The view's message label used as a progress display by the database
    // reader: show (yellow, centred over the view), change the caption and
    // repaint the main window at once, hide.
    virtual void showProgress(const QString& caption) = 0;
    virtual void updateProgress(const QString& caption) = 0;
    virtual void hideProgress() = 0;

    // Open-file dialog: the chosen full path, or an empty text on cancel.
    virtual QString openFile(const OpenFileRequest& request) = 0;

    // Open-file dialog that takes several files: their full paths, none on
    // cancel. A platform without one offers the one-file dialog.
    virtual QStringList openFiles(const OpenFileRequest& request)
    {
        const QString path = openFile(request);
        return path.isEmpty() ? QStringList() : QStringList{path};
    }

    // Modal question titled "Kumoro" with Yes and No: true on Yes. A
    // platform without one answers No.
    virtual bool askYesNo(const QString& text)
    {
        (void)text;
        return false;
    }

    // Save-file dialog (the request's fields as for openFile): the chosen
    // full path, or an empty text on cancel. A platform without one cancels.
    virtual QString saveFile(const OpenFileRequest& request)
    {
        (void)request;
        return QString();
    }

    // Modal directory picker opened at dirSetPath with the given caption.
    // On "設定" dirSetPath receives the chosen directory; on cancel it stays.
    virtual void pickDirectory(QString& dirSetPath, const QString& caption) = 0;

    // A help request: the asking window's name ("frmMain", "frmDatExt", ...),
    // the help file, the command and its data.
    virtual void help(const QString& window, const QString& helpFile, HelpCommand command, int data) = 0;

    // Puts a bitmap on the system clipboard.
    virtual void setClipboardImage(const QImage& image) = 0;
};
