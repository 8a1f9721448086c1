#include "app/help_page.h"

#include "app/help_resources.h"

#include <QTextDocument>

QVariant HelpPage::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return {};
    const QByteArray bytes = ReadHelpResource(directory_, name);
    if (bytes.isEmpty())
        return {};
    if (type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(bytes);
    return bytes;
}
