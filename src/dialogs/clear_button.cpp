/*
 * Waits for a line edit's first non-empty text, then turns on its clear button and drops the
 * connection.
 */
#include "dialogs/clear_button.h"

#include <QLineEdit>
#include <memory>

void EnableClearButtonWhenTyped(QLineEdit* edit)
{
    // Shared because connect() returns the handle only after the lambda has been built.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, connection](const QString& text) {
        if (text.isEmpty())
            return;
        QObject::disconnect(*connection);
        edit->setClearButtonEnabled(true);
    });
}
