#pragma once
// A Platform that shows nothing, for benchmarks and fuzz targets: it only
// counts message boxes and fatal ends, so an unexpected end is seen rather
// than ignored.
#include "core/platform.h"

#include <QImage>
#include <QString>

class QuietPlatform : public Platform {
public:
    int messages = 0;
    int fatals = 0;

    void messageBox(const QString&, MsgIcon) override { ++messages; }
    void fatalEnd(const QString&, MsgIcon) override { ++fatals; }
    void setBusy(bool) override { }
    void showProgress(const QString&) override { }
    void updateProgress(const QString&) override { }
    void hideProgress() override { }
    QString openFile(const OpenFileRequest&) override { return {}; }
    void pickDirectory(QString&, const QString&) override { }
    void help(const QString&, const QString&, HelpCommand, int) override { }
    void setClipboardImage(const QImage&) override { }
};
