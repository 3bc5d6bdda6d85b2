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
