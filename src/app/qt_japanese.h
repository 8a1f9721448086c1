#pragma once
// Qt's own texts (file dialogs, message-box buttons, context menus) in
// Japanese, whatever the system locale.
class QCoreApplication;

// Installs Qt's Japanese translation from Qt's translations directory.
// Returns false when it is not installed; Qt then speaks English.
bool InstallQtJapanese(QCoreApplication& app);
