#pragma once
// The About box: the program's icon, title line, version and the credits
// of the sample data. Modal; opens at the main window's top-left corner.
#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* mainWindow);

    QLabel* Picture1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCredit1 = nullptr;
    QLabel* lblCredit2 = nullptr;
    QLabel* lblCredit3 = nullptr;
    QPushButton* cmdOk = nullptr;
};
