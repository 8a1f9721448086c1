#pragma once
// The help window's page: rich text whose pictures and style sheets come
// only from the help file's own directory (see help_resources.h).
#include <QTextBrowser>

class HelpPage : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

    // The directory of the help file shown; empty: nothing is loaded.
    void setResourceDirectory(const QString& directory) { directory_ = directory; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString directory_;
};
