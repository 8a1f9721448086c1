#include "app/help_page.h"

#include "app/help_resources.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>

namespace {

// What a refused or unreadable picture shows: a small grey box. Every
// answer must be a value: for a null one, Qt's rich text goes on to open
// the reference as a file itself.
QImage Placeholder()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
    return image;
}

QVariant Nothing()
{
    return QString(QLatin1Char(' '));
}

}  // namespace

QVariant HelpPage::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return Nothing();
    const QByteArray bytes = ReadHelpResource(directory_, name);
    if (type == QTextDocument::StyleSheetResource)
        return bytes.isEmpty() ? Nothing() : QString::fromUtf8(bytes);
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
        return Placeholder();
    return image;
}
