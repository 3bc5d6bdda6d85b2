/*
 * Turns a picture file into the bytes, images and name that a caller keeps, and stored bytes back
 * into a preview. prepareOrReport runs the whole path: read the file, scale to the stored size,
 * derive the shown picture, encode the JPEG. An ImageError from reading, decoding or encoding ends
 * there in a message and an empty result, so the caller gets a complete picture or nothing.
 */
#include "pages/PictureFile.h"

#include "model/AppConstants.h"
#include "pages/ImageDataConverter.h"
#include "pages/SharedTextTable.h"
#include "platform/base/ImageError.h"
#include "platform/base/ImageScaler.h"
#include "platform/ui/dialogs/DialogService.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace quillmere {

std::optional<QString> PictureFile::choose(QWidget *parent, const QString &title)
{
    return platform::DialogService::instance().chooseOpenFile(parent, title, QDir::homePath(),
        AppConstants::translated(AppConstants::PICTURE_FILTER));
}

ChosenPicture PictureFile::read(const QString &path)
{
    ChosenPicture picture;
    picture.bytes = platform::ImageScaler::readFile(path);
    // Decodes the bytes just read, so the image and the kept bytes come from the same read of the
    // file.
    picture.image = platform::ImageScaler::decode(picture.bytes);
    picture.name = nameOf(path);
    return picture;
}

std::optional<ChosenPicture> PictureFile::readOrReport(
    QWidget *parent, const QString &title, const QString &path)
{
    try {
        return read(path);
    } catch (const platform::ImageError &error) {
        platform::DialogService::instance().openError(
            parent, title, AppConstants::translated(AppConstants::PICTURE_FAILED).arg(error.message()));
        return std::nullopt;
    }
}

std::optional<PreparedPicture> PictureFile::prepareOrReport(
    QWidget *parent, const QString &title, const QString &path, const PictureSizes &sizes)
{
    const std::optional<ChosenPicture> chosen = readOrReport(parent, title, path);
    if (!chosen)
        return std::nullopt;
    const QSize source = chosen->image.size();
    // Both target sizes come from the source's proportions, not from the scaled copy, so the loss
    // from cutting does not add up.
    const auto sizeFor = [&sizes, &source](int side) {
        return sizes.rounded ? platform::ImageScaler::sizeForLongerSide(source, side)
                             : truncatedToLongSide(source, side);
    };
    const QSize stored = sizeFor(sizes.storedSide);
    const QImage storedImage = ImageDataConverter::scale(chosen->image, stored.width(), stored.height());
    PreparedPicture picture;
    picture.bytes = chosen->bytes;
    picture.name = chosen->name;
    picture.shown = storedImage;
    // With storedSide 800 and uprightShownSide 400, a 600 by 1600 source is stored at 300 by 800
    // and shown at 150 by 400.
    if (sizes.uprightShownSide > 0 && source.height() >= source.width()) {
        const QSize shown = sizeFor(sizes.uprightShownSide);
        picture.shown = ImageDataConverter::scale(storedImage, shown.width(), shown.height());
    }
    try {
        picture.jpeg = platform::ImageScaler::encodeJpeg(storedImage);
    } catch (const platform::ImageError &error) {
        platform::DialogService::instance().openError(
            parent, title, AppConstants::translated(AppConstants::PICTURE_FAILED).arg(error.message()));
        return std::nullopt;
    }
    return picture;
}

QString PictureFile::nameOf(const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    // "trip.day1.png" gives "trip.day1"; ".png" gives an empty name.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

QSize PictureFile::truncatedToLongSide(const QSize &size, int longSide)
{
    // A size without area has no proportions and could divide by zero below, so a square is
    // returned.
    if (size.width() < 1 || size.height() < 1)
        return { longSide, longSide };
    const double w = size.width();
    const double h = size.height();
    // 1000 by 333 at 300 gives 99.9, cut to 300 by 99. 2000 by 1 gives 0.15, cut to 0 and raised
    // to 1.
    if (h < w)
        return { longSide, std::max(1, static_cast<int>(longSide / w * h)) };
    return { std::max(1, static_cast<int>(longSide / h * w)), longSide };
}

QImage PictureFile::decodeStored(const std::optional<QByteArray> &bytes)
{
    if (!bytes || bytes->isEmpty())
        return {};
    try {
        return platform::ImageScaler::decode(*bytes);
    } catch (const platform::ImageError &) {
        return {};
    }
}

QPixmap PictureFile::placeholder(const QSize &size)
{
    const QPixmap shared = SharedTextTable::getImage(QString::fromLatin1(SharedTextTable::IMAGE_PLACEHOLDER));
    return QPixmap::fromImage(
        ImageDataConverter::scale(shared.toImage(), size.width(), size.height()));
}

} // namespace quillmere
