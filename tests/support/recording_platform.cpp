#include "recording_platform.h"

void RecordingPlatform::messageBox(const QString& text, MsgIcon icon)
{
    events << QStringLiteral("message");
    messages.push_back({text, icon});
    if (onMessage)
        onMessage(text);
}

void RecordingPlatform::fatalEnd(const QString& text, MsgIcon icon)
{
    events << QStringLiteral("fatal");
    fatals.push_back({text, icon});
}

void RecordingPlatform::setBusy(bool b)
{
    events << (b ? QStringLiteral("busy") : QStringLiteral("default"));
    busy = b;
}

void RecordingPlatform::showProgress(const QString& caption)
{
    events << QStringLiteral("progress-show");
    progressCaptions << caption;
    progressVisible = true;
}

void RecordingPlatform::updateProgress(const QString& caption)
{
    events << QStringLiteral("progress");
    progressCaptions << caption;
    ++repaints;
}

void RecordingPlatform::hideProgress()
{
    events << QStringLiteral("progress-hide");
    progressVisible = false;
}

QString RecordingPlatform::openFile(const OpenFileRequest& request)
{
    events << QStringLiteral("open-file");
    openFileRequests.push_back(request);
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.takeFirst();
}

bool RecordingPlatform::askYesNo(const QString& text)
{
    events << QStringLiteral("ask");
    questions << text;
    return !yesNoAnswers.isEmpty() && yesNoAnswers.takeFirst();
}

QString RecordingPlatform::saveFile(const OpenFileRequest& request)
{
    events << QStringLiteral("save-file");
    saveFileRequests.push_back(request);
    return saveFileAnswers.isEmpty() ? QString() : saveFileAnswers.takeFirst();
}

void RecordingPlatform::pickDirectory(QString& dirSetPath, const QString& caption)
{
    events << QStringLiteral("pick-directory");
    pickDirectoryCaptions << caption;
    if (!pickDirectoryAnswers.isEmpty()) {
        const QString answer = pickDirectoryAnswers.takeFirst();
        if (!answer.isEmpty())
            dirSetPath = answer;
    }
}

void RecordingPlatform::help(const QString& window, const QString& helpFile, HelpCommand command, int data)
{
    events << QStringLiteral("help");
    helps.push_back({window, helpFile, command, data});
}

void RecordingPlatform::setClipboardImage(const QImage& image)
{
    events << QStringLiteral("clipboard");
    clipboard = image;
    ++clipboardWrites;
}

void RecordingPlatform::clear()
{
    *this = RecordingPlatform();
}
