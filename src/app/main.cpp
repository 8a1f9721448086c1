// The program: one main window over the process-wide state.
#include "app/frmMain.h"
#include "app/qt_platform.h"
#include "app/ui_translation.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/ui_language.h"
#include "core/xdg_dirs.h"
#include "kumoro/build_info.h"

#include <QApplication>
#include <QLocale>
#include <memory>

int main(int argc, char* argv[])
{
    IgnoreRelativeXdgDirectories();
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(KUMORO_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KUMORO_APP_ID));
    const QString appDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // The language is chosen once, before any text is made.
    const UiLanguage language = ResolveUiLanguage(LoadLanguageChoice(), QLocale::system().uiLanguages());
    SetCurrentUiLanguage(language);
    InstallUiTranslation(app, language, appDir);

    // The state is large (the record arrays); it lives on the heap.
    auto s = std::make_unique<State>();
    s->AppDir = appDir;

    QtPlatform platform(*s);
    frmMain window(*s, platform);
    platform.setMainWindow(&window);
    platform.setMapView(window.view);
    // However the main window closes, the program ends with it.
    QObject::connect(&window, &frmMain::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    window.Form_Load();
    return app.exec();
}
