#include "pages/SharedTextTable.h"

#include <QLinearGradient>
#include <QPainter>

namespace quillmere {

namespace {

// A light frame with a cross: the picture a record shows before it has one.
QImage placeholderImage()
{
    QImage image(399, 266, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xee, 0xee, 0xee));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 2));
    const QRectF frame = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    painter.drawRect(frame);
    painter.drawLine(frame.topLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomLeft());
    return image;
}

QImage wizardBannerImage()
{
    QImage image(75, 66, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 75, 66);
    gradient.setColorAt(0, QColor(0x3b, 0x6e, 0xa5));
    gradient.setColorAt(1, QColor(0x9c, 0xc3, 0xe6));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(6, 6, 63, 54), 8, 8);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(18, 18, 39, 6));
    painter.drawRect(QRectF(18, 30, 39, 6));
    painter.drawRect(QRectF(18, 42, 24, 6));
    return image;
}

ImageRegistry &registry()
{
    static ImageRegistry shared;
    static const bool filled = [] {
        shared.put(QLatin1String(SharedTextTable::IMAGE_PLACEHOLDER), placeholderImage);
        shared.put(QLatin1String(SharedTextTable::IMAGE_WIZARD_BANNER), wizardBannerImage);
        return true;
    }();
    Q_UNUSED(filled);
    return shared;
}

} // namespace

QPixmap SharedTextTable::getImage(const QString &key)
{
    return registry().get(key);
}

ImageRegistry &SharedTextTable::getRegistry()
{
    return registry();
}

ImageDescriptor SharedTextTable::getDescriptor(const QString &key)
{
    return registry().getDescriptor(key);
}

void SharedTextTable::disposeImages()
{
    registry().dispose();
}

} // namespace quillmere
