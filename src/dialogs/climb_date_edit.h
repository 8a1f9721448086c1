#pragma once
// The day of a climb. Besides the usual typing into one part of the date at
// a time, a whole date typed in one go (2023-08-10, 2023/8/10, ...) sets
// the whole date, year included.
#include <QDateEdit>

class ClimbDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit ClimbDateEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Sets the date typed so far when it is a whole one; complete tells
    // whether a shorter day ("2023/8/1") counts too.
    void takeTyped(bool complete);

    QString typed_;  // the characters typed since the last other key
};
