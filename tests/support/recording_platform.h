#pragma once
// A Platform that records every request, for tests. Dialog answers are
// scripted; fatalEnd only records: the caller stops after it, as it would
// when the program ends.
#include "core/platform.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct RecordedMessage {
    QString text;
    MsgIcon icon;
};

struct RecordedHelp {
    QString window;
    QString helpFile;
    HelpCommand command;
    int data;
};

class RecordingPlatform : public Platform {
public:
    void messageBox(const QString& text, MsgIcon icon) override;
    void fatalEnd(const QString& text, MsgIcon icon = MsgIcon::None) override;
    void setBusy(bool busy) override;
    void showProgress(const QString& caption) override;
    void updateProgress(const QString& caption) override;
    void hideProgress() override;
    QString openFile(const OpenFileRequest& request) override;
    QString saveFile(const OpenFileRequest& request) override;
    bool askYesNo(const QString& text) override;
    void pickDirectory(QString& dirSetPath, const QString& caption) override;
    void help(const QString& window, const QString& helpFile, HelpCommand command, int data) override;
    void setClipboardImage(const QImage& image) override;

    // What happened, in order: "message", "fatal", "busy", "default",
    // "progress-show", "progress", "progress-hide", "open-file", "save-file",
    // "pick-directory", "help", "clipboard", "ask".
    QStringList events;

    std::vector<RecordedMessage> messages;
    std::vector<RecordedMessage> fatals;
    std::vector<RecordedHelp> helps;
    QStringList progressCaptions;  // every caption shown or updated
    int repaints = 0;              // updateProgress repaints the main window
    bool progressVisible = false;
    bool busy = false;
    std::vector<OpenFileRequest> openFileRequests;
    std::vector<OpenFileRequest> saveFileRequests;
    QStringList pickDirectoryCaptions;
    QStringList questions;
    QImage clipboard;
    int clipboardWrites = 0;

    // Scripted answers, taken front first; an empty queue answers cancel.
    QStringList openFileAnswers;
    QStringList saveFileAnswers;
    QStringList pickDirectoryAnswers;  // an empty text answers cancel
    QList<bool> yesNoAnswers;          // an empty queue answers No

    // Called inside messageBox, e.g. to check state while the box is up.
    std::function<void(const QString&)> onMessage;

    void clear();
};
