#include "app/help_placement.h"

#include "dialogs/frame_geometry.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWidget>

namespace {

constexpr const char* kPlaced = "kumoroHelpPlaced";

void PlaceOnMainScreen(QWidget* help, const QWidget* mainWindow)
{
    const QScreen* screen = mainWindow ? mainWindow->screen() : help->screen();
    if (!screen)
        return;
    // Before its first show the window has no frame yet: the main window's
    // tells how much the window manager will add.
    QMargins frame = FrameMarginsOf(help);
    if (frame.isNull() && mainWindow)
        frame = FrameMarginsOf(mainWindow);
    QRect outer(QPoint(), help->size().grownBy(frame));
    const QRect area = screen->availableGeometry();
    outer.moveCenter(mainWindow ? mainWindow->frameGeometry().center() : area.center());
    PlaceFrame(help, FitInside(outer, area));
    help->setProperty(kPlaced, true);
}

void SetOwner(QWidget* help, QWidget* owner)
{
    if (help->parentWidget() == owner)
        return;
    const QRect frame = help->frameGeometry();
    const bool visible = help->isVisible();
    help->setParent(owner, Qt::Window);  // hides it
    help->move(frame.topLeft());
    if (visible)
        help->show();
}

}  // namespace

void ShowHelpWindow(QWidget* help, const QWidget* mainWindow)
{
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog && dialog != help && help->parentWidget() != dialog) {
        SetOwner(help, dialog);
        // Given back before the dialog, which may be destroyed, takes it along.
        QObject::connect(
            dialog, &QDialog::finished, help, [help] { SetOwner(help, nullptr); }, Qt::SingleShotConnection);
    } else if (!dialog && help->parentWidget()) {
        SetOwner(help, nullptr);
    }
    if (!help->property(kPlaced).toBool())
        PlaceOnMainScreen(help, mainWindow);
    help->show();
    help->raise();
    help->activateWindow();
}
