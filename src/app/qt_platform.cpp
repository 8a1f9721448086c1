#include "app/qt_platform.h"

#include "core/state.h"
#include "dialogs/frmDirSet.h"
#include "view/map_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <cstdlib>

QString MessageBoxText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QtPlatform::QtPlatform(State& s) : s_(s), help_(*this) { }

void QtPlatform::setMainWindow(QWidget* mainWindow)
{
    mainWindow_ = mainWindow;
    help_.setMainWindow(mainWindow);
}

void QtPlatform::setMapView(MapView* view)
{
    mapView_ = view;
}

void QtPlatform::messageBox(const QString& text, MsgIcon icon)
{
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    if (icon == MsgIcon::Exclamation)
        boxIcon = QMessageBox::Warning;
    else if (icon == MsgIcon::Stop)
        boxIcon = QMessageBox::Critical;
    QMessageBox box(boxIcon, QStringLiteral("Kumoro"), MessageBoxText(text), QMessageBox::Ok, mainWindow_.data());
    box.exec();
}

void QtPlatform::fatalEnd(const QString& text, MsgIcon icon)
{
    messageBox(text, icon);
    // End at once: no destructors, no unload handling, so no settings saved.
    std::_Exit(1);
}

void QtPlatform::setBusy(bool busy)
{
    // A setting, not a stack: however often it was set, one call undoes it.
    if (busy) {
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(Qt::WaitCursor);
        else
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

void QtPlatform::showProgress(const QString& caption)
{
    if (mapView_)
        mapView_->showMessage(caption);
}

void QtPlatform::updateProgress(const QString& caption)
{
    if (mapView_)
        mapView_->setMessage(caption);
    // The reader runs without returning to the event loop: paint now.
    if (mainWindow_)
        mainWindow_->repaint();
}

void QtPlatform::hideProgress()
{
    if (mapView_)
        mapView_->hideMessage();
}

QString QtPlatform::openFile(const OpenFileRequest& request)
{
    const QString filter = request.filterDescription + QStringLiteral(" (") + request.pattern + QLatin1Char(')');
    QFileDialog dialog(mainWindow_.data(), request.title, request.initialDir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QStringList QtPlatform::openFiles(const OpenFileRequest& request)
{
    const QString filter = request.filterDescription + QStringLiteral(" (") + request.pattern + QLatin1Char(')');
    QFileDialog dialog(mainWindow_.data(), request.title, request.initialDir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

bool QtPlatform::askYesNo(const QString& text)
{
    return QMessageBox::question(mainWindow_.data(), QStringLiteral("Kumoro"), text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

QString QtPlatform::saveFile(const OpenFileRequest& request)
{
    const QString filter = request.filterDescription + QStringLiteral(" (") + request.pattern + QLatin1Char(')');
    QFileDialog dialog(mainWindow_.data(), request.title, request.initialDir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The pattern's extension is added to a name typed without one.
    dialog.setDefaultSuffix(request.pattern.section(QLatin1Char('.'), -1));
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void QtPlatform::pickDirectory(QString& dirSetPath, const QString& caption)
{
    frmDirSet dialog(dirSetPath, s_.AppDir, mainWindow_.data());
    dialog.setWindowTitle(caption);
    if (dialog.exec() == QDialog::Accepted)
        dirSetPath = dialog.DirSetPath();
}

void QtPlatform::help(const QString&, const QString& helpFile, HelpCommand command, int data)
{
    help_.request(helpFile, command, data);
}

void QtPlatform::setClipboardImage(const QImage& image)
{
    QGuiApplication::clipboard()->setImage(image);
}
