#include "pages/ImageDataConverter.h"

#include "platform/base/ImageError.h"
#include "platform/base/ImageScaler.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace quillmere {

QImage ImageDataConverter::scale(const QImage &source, int width, int height)
{
    if (source.isNull() || width < 1 || height < 1)
        return {};
    return source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize ImageDataConverter::sizeForLongerSide(const QSize &size, int longerSide)
{
    const int width = size.width();
    const int height = size.height();
    if (width <= 0 || height <= 0 || longerSide <= 0)
        return {};
    if (height < width)
        return { longerSide,
            std::max(1, static_cast<int>(double(longerSide) / width * height)) };
    return { std::max(1, static_cast<int>(double(longerSide) / height * width)), longerSide };
}

QImage ImageDataConverter::scaleToLongerSide(const QImage &source, int longerSide)
{
    const QSize target = sizeForLongerSide(source.size(), longerSide);
    return scale(source, target.width(), target.height());
}

QString ImageDataConverter::pictureName(const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

ImageDataConverter::PictureFile ImageDataConverter::readPictureFile(
    const QString &path, int longerSide)
{
    PictureFile picture;
    picture.name = pictureName(path);
    picture.sourceBytes = platform::ImageScaler::readFile(path);
    const QImage image = platform::ImageScaler::decode(picture.sourceBytes);
    picture.scaled = scaleToLongerSide(image, longerSide);
    if (picture.scaled.isNull())
        throw platform::ImageError(QCoreApplication::translate(
            "quillmere::ImageDataConverter", "The picture has no size to scale."));
    picture.jpegBytes = platform::ImageScaler::encodeJpeg(picture.scaled);
    return picture;
}

} // namespace quillmere
