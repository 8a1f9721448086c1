#pragma once
// The platform seam on Qt: message boxes, the busy pointer, the progress
// label of the map view, the file and directory dialogs, help and the
// clipboard.
#include "app/help_window.h"
#include "core/platform.h"

#include <QPointer>

class MapView;
class QWidget;
struct State;

class QtPlatform : public Platform {
public:
    explicit QtPlatform(State& s);

    void setMainWindow(QWidget* mainWindow);
    void setMapView(MapView* view);

    void messageBox(const QString& text, MsgIcon icon) override;
    [[noreturn]] void fatalEnd(const QString& text, MsgIcon icon = MsgIcon::None) override;
    void setBusy(bool busy) override;
    void showProgress(const QString& caption) override;
    void updateProgress(const QString& caption) override;
    void hideProgress() override;
    QString openFile(const OpenFileRequest& request) override;
    QStringList openFiles(const OpenFileRequest& request) override;
    bool askYesNo(const QString& text) override;
    QString saveFile(const OpenFileRequest& request) override;
    void pickDirectory(QString& dirSetPath, const QString& caption) override;
    void help(const QString& window, const QString& helpFile, HelpCommand command, int data) override;
    void setClipboardImage(const QImage& image) override;

private:
    State& s_;
    QPointer<QWidget> mainWindow_;
    QPointer<MapView> mapView_;
    HelpViewer help_;
};

// Message box text with its CR LF and lone CR breaks as line breaks.
QString MessageBoxText(const QString& text);
