// The program: one main window over the process-wide state.
#include "app/frmMain.h"
#include "app/qt_japanese.h"
#include "app/qt_platform.h"
#include "core/state.h"
#include "core/xdg_dirs.h"
#include "kumoro/build_info.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    IgnoreRelativeXdgDirectories();
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(KUMORO_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KUMORO_APP_ID));
    InstallQtJapanese(app);

    // The state is large (the record arrays); it lives on the heap.
    auto s = std::make_unique<State>();
    s->AppDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');

    QtPlatform platform(*s);
    frmMain window(*s, platform);
    platform.setMainWindow(&window);
    platform.setMapView(window.view);
    // However the main window closes, the program ends with it.
    QObject::connect(&window, &frmMain::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    window.Form_Load();
    return app.exec();
}
