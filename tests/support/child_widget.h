#pragma once
// Finds a named control of a window in a test; a missing one ends the test
// run at once with its name, since every later check would be meaningless.
#include <QString>
#include <QWidget>
#include <QtGlobal>

template <typename T>
T* Child(QWidget* parent, const QString& name)
{
    T* child = parent->findChild<T*>(name);
    if (!child)
        qFatal("no child %s", qPrintable(name));
    return child;
}
