#pragma once
// The directory picker: a list of mount points in place of drives and a
// directory list. Opens at the given path, or at the program directory when
// that path is empty or no longer exists; "設定" returns the highlighted
// directory as a full path without a trailing "/" (unless it is "/").
#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QPushButton;
class DirectoryList;

class frmDirSet : public QDialog {
    Q_OBJECT
public:
    frmDirSet(const QString& dirSetPath, const QString& appDir, QWidget* parent = nullptr);
    // The chosen directory after "設定"; the path given on opening otherwise.
    QString DirSetPath() const { return dirSetPath_; }

private:
    void BuildControls();
    void Form_Load();
    void Drive1_Change();
    void cmdSet_Click();
    void ShowDriveOf(const QString& path);

    QString dirSetPath_;
    QString appDirPath_;
    QStringList mountPoints_;

    QComboBox* Drive1 = nullptr;
    DirectoryList* Dir1 = nullptr;
    QPushButton* cmdSet = nullptr;
    QPushButton* cmdCancel = nullptr;
};
