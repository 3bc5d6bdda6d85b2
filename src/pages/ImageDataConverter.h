#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace quillmere {

// Scales pictures for display and turns a chosen picture file into what a
// record keeps of it. The source is never changed.
class ImageDataConverter
{
public:
    ImageDataConverter() = delete;

    // What a picture file gives a record: its name (the file name up to its
    // last dot, the whole name without one), the file's bytes, the picture
    // scaled so that its longer side has the asked length, and that picture
    // as JPEG bytes.
    struct PictureFile
    {
        QString name;
        QByteArray sourceBytes;
        QImage scaled;
        QByteArray jpegBytes;
    };

    // A null image when the source is null or a side is below one pixel.
    static QImage scale(const QImage &source, int width, int height);

    // The size with the longer side (the width only when it is larger) set to
    // `longerSide` and the other in proportion with the fraction cut, never
    // below one pixel; an empty size for an empty one.
    static QSize sizeForLongerSide(const QSize &size, int longerSide);
    static QImage scaleToLongerSide(const QImage &source, int longerSide);

    // The file name up to its last dot, or the whole name without one.
    static QString pictureName(const QString &path);
    // Reads, decodes (both bounded) and scales the file; a file that cannot
    // be read or is not a picture throws platform::ImageError with a message
    // that can be shown as it is.
    static PictureFile readPictureFile(const QString &path, int longerSide);
};

} // namespace quillmere
