// Writes the program's icon for the desktop's icon theme, one PNG per size
// it is drawn at: <dir>/<size>x<size>/apps/<name>.png.
// Usage: kumoro_export_icons DIR NAME
#include "app/icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Runs during the build, where there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: kumoro_export_icons DIR NAME\n";
        return 2;
    }
    const QIcon icon = KumoroIcon();
    for (const QSize& size : icon.availableSizes()) {
        const QString dir = QStringLiteral("%1/%2x%3/apps").arg(args[1]).arg(size.width()).arg(size.height());
        const QString file = dir + QLatin1Char('/') + args[2] + QStringLiteral(".png");
        if (!QDir().mkpath(dir) || !icon.pixmap(size).save(file, "PNG")) {
            QTextStream(stderr) << "cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
