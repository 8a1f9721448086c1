// The yardstick for Kumoro's start-up: the least a Qt Widgets program does
// to show one window. scripts/startup-ratio times both, alternating.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Kumoro"));
    label.show();
    return app.exec();
}
