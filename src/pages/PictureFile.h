#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace quillmere {

// A picture file the user chose: the file's bytes as they are, the decoded
// picture, and the name it is offered under.
struct ChosenPicture
{
    QByteArray bytes;
    QImage image;
    QString name;
};

// A chosen picture made ready to keep: the file's bytes, a JPEG copy at the
// stored size, the picture as it is shown, and the name it is offered under.
struct PreparedPicture
{
    QByteArray bytes;
    QByteArray jpeg;
    QImage shown;
    QString name;
};

// The sizes a chosen picture is kept and shown at: the stored copy has its
// longer side at storedSide; an upright or square picture is shown with its
// longer side at uprightShownSide (0: as stored), a wide one as stored. The
// other side is cut towards zero, or rounded.
struct PictureSizes
{
    int storedSide;
    int uprightShownSide = 0;
    bool rounded = false;
};

// What the picture pages and wizards share when a file is chosen and when a
// stored picture is previewed. Files are read and decoded with the shared
// limits of the platform image helper.
class PictureFile
{
public:
    PictureFile() = delete;

    // Asks for a picture file over the parent; nothing when the user cancelled.
    static std::optional<QString> choose(QWidget *parent, const QString &title);
    // Reads and decodes the file; platform::ImageError when it cannot be used.
    static ChosenPicture read(const QString &path);
    // As read, but a failure is shown over the parent and gives nothing.
    static std::optional<ChosenPicture> readOrReport(
        QWidget *parent, const QString &title, const QString &path);

    // As readOrReport, then scales the picture and encodes its JPEG copy; a
    // failure of either is shown over the parent and gives nothing.
    static std::optional<PreparedPicture> prepareOrReport(
        QWidget *parent, const QString &title, const QString &path, const PictureSizes &sizes);

    // The file's name without folders and without its last extension; a name
    // without a dot is taken whole.
    static QString nameOf(const QString &path);

    // The size whose longer side is `longSide` (a square counts as upright) and
    // whose other side follows in proportion, cut towards zero; never below
    // one pixel.
    static QSize truncatedToLongSide(const QSize &size, int longSide);

    // The decoded stored picture, or a null image when there are no bytes or
    // they do not decode.
    static QImage decodeStored(const std::optional<QByteArray> &bytes);

    // The shared placeholder at the given size.
    static QPixmap placeholder(const QSize &size);
};

} // namespace quillmere
