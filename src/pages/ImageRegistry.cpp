/*
 * Holds two maps under the same keys, so clearing the made images leaves the descriptors behind
 * and a later get can make them afresh.
 */
#include "pages/ImageRegistry.h"

namespace quillmere {

void ImageRegistry::put(const QString &key, ImageDescriptor descriptor)
{
    // The held image goes too, or get would keep returning one made from the earlier descriptor.
    m_images.remove(key);
    m_descriptors.insert(key, std::move(descriptor));
}

QPixmap ImageRegistry::get(const QString &key)
{
    const auto held = m_images.constFind(key);
    if (held != m_images.constEnd())
        return *held;
    const auto descriptor = m_descriptors.constFind(key);
    if (descriptor == m_descriptors.constEnd() || !*descriptor)
        return {};
    const QPixmap image = QPixmap::fromImage((*descriptor)());
    m_images.insert(key, image);
    return image;
}

ImageDescriptor ImageRegistry::getDescriptor(const QString &key) const
{
    return m_descriptors.value(key);
}

void ImageRegistry::dispose()
{
    m_images.clear();
}

} // namespace quillmere
