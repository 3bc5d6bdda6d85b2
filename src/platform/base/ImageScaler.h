#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace quillmere::platform {

// Reads pictures from files or bytes, scales them so that their longer side
// has a given length, and encodes them as JPEG. Reading is bounded twice: no
// file or buffer larger than MAX_BYTES is taken, and the decoder refuses an
// image whose pixels would need more than ALLOCATION_LIMIT_MB, so that a
// forged header cannot exhaust memory. Every failure is an ImageError whose
// message can be shown as it is.
class ImageScaler
{
public:
    ImageScaler() = delete;

    static constexpr qint64 MAX_BYTES = 64LL * 1024 * 1024;
    static constexpr int ALLOCATION_LIMIT_MB = 256;

    // The whole file.
    static QByteArray readFile(const QString &path);
    static QImage decode(const QByteArray &bytes);
    static QImage decodeFile(const QString &path) { return decode(readFile(path)); }

    // The size with the longer side (the width when both are equal is not
    // longer: a square goes by its height) scaled to `longerSide` and the
    // other side in proportion, rounded half up; never below one pixel.
    static QSize sizeForLongerSide(const QSize &size, int longerSide);
    static QImage scaleToLongerSide(const QImage &image, int longerSide);

    // JPEG bytes at the default quality.
    static QByteArray encodeJpeg(const QImage &image);
};

} // namespace quillmere::platform
