#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>

namespace quillmere {

// How an image is made when it is first asked for.
using ImageDescriptor = std::function<QImage()>;

// Images shared by key: each key has a descriptor, and the image is made from
// it on first use and then handed out to every caller. dispose() releases the
// images (they belong to the display, so this must happen before the
// application object goes); a later request makes them again. UI thread only.
class ImageRegistry
{
public:
    ImageRegistry() = default;
    ImageRegistry(const ImageRegistry &) = delete;
    ImageRegistry &operator=(const ImageRegistry &) = delete;

    // Registers the descriptor under the key, replacing an earlier one and its image.
    void put(const QString &key, ImageDescriptor descriptor);
    // The shared image of the key; a null pixmap for a key without descriptor.
    QPixmap get(const QString &key);
    // The key's descriptor; empty for a key without one.
    ImageDescriptor getDescriptor(const QString &key) const;
    void dispose();

    // How many images are made and held now.
    int heldImageCount() const { return int(m_images.size()); }

private:
    QHash<QString, ImageDescriptor> m_descriptors;
    QHash<QString, QPixmap> m_images;
};

} // namespace quillmere
