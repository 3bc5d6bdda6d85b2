/*
 * Turns picture files or bytes into images, resizes them and writes them out as JPEG. Loading
 * checks the byte count first, then the pixel size if the header gives one, and only then decodes.
 * The functions share no state; failures they detect, whether a limit or an error reported by Qt,
 * are thrown as ImageError with a translated message.
 */
#include "platform/base/ImageScaler.h"

#include "platform/base/ImageError.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace quillmere::platform {

namespace {

QString tr(const char *text)
{
    // The context string is part of the lookup key, so changing it would detach the messages from
    // their translations.
    return QCoreApplication::translate("quillmere::platform::ImageScaler", text);
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024));
}

void checkByteCount(qint64 count)
{
    if (count > ImageScaler::MAX_BYTES)
        throw ImageError(
            tr("The picture is larger than %1 MB.").arg(megabytes(ImageScaler::MAX_BYTES)));
}

// Half up, as the pictures' sizes have always been rounded.
int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

QByteArray ImageScaler::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImageError(tr("The file %1 cannot be read: %2").arg(path, file.errorString()));
    checkByteCount(file.size());
    // Read one byte past the cap, so that a file that grew since size() was
    // asked is still refused.
    QByteArray bytes = file.read(MAX_BYTES + 1);
    if (file.error() != QFileDevice::NoError)
        throw ImageError(tr("The file %1 cannot be read: %2").arg(path, file.errorString()));
    checkByteCount(bytes.size());
    return bytes;
}

QImage ImageScaler::decode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        throw ImageError(tr("The picture is empty."));
    checkByteCount(bytes.size());
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The buffer carries no file name, so the format is recognised from the content.
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(ALLOCATION_LIMIT_MB);
    if (!reader.canRead())
        throw ImageError(tr("The file is not a picture in a known format."));
    // The header's size is checked here too, so that the message names it.
    const QSize size = reader.size();
    // Counted at four bytes a pixel, and in double so that large dimensions cannot overflow: 8192
    // × 8192 needs exactly 256 MB and passes, 8193 × 8192 does not. A format that gives no size up
    // front is left to the reader's own limit.
    if (size.isValid()
        && double(size.width()) * size.height() * 4 > double(ALLOCATION_LIMIT_MB) * 1024 * 1024)
        throw ImageError(
            tr("The picture is too large (%1 × %2 pixels).").arg(size.width()).arg(size.height()));
    QImage image = reader.read();
    if (image.isNull())
        throw ImageError(tr("The picture cannot be decoded: %1").arg(reader.errorString()));
    return image;
}

QSize ImageScaler::sizeForLongerSide(const QSize &size, int longerSide)
{
    const int width = size.width();
    const int height = size.height();
    if (width <= 0 || height <= 0 || longerSide <= 0)
        return {};
    // 4000 × 3000 with 1000 gives 1000 / 4000 * 3000 = 750 for the height. 5000 × 2 with 100 gives
    // 0.04, which rounds to 0 and is raised to 1.
    if (height < width)
        return { longerSide, std::max(1, roundHalfUp(double(longerSide) / width * height)) };
    return { std::max(1, roundHalfUp(double(longerSide) / height * width)), longerSide };
}

QImage ImageScaler::scaleToLongerSide(const QImage &image, int longerSide)
{
    const QSize target = sizeForLongerSide(image.size(), longerSide);
    if (target.isEmpty())
        throw ImageError(tr("The picture has no size to scale."));
    // The target already keeps the proportion, so Qt is told to ignore it and hit this size
    // exactly.
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray ImageScaler::encodeJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    if (image.isNull() || !writer.write(image))
        throw ImageError(tr("The picture cannot be encoded as JPEG: %1").arg(writer.errorString()));
    return bytes;
}

} // namespace quillmere::platform
