#pragma once

#include <QImage>

namespace quillmere {

// Scales pictures for display: a new image of exactly the given size, drawn
// from the source with smooth filtering. The source is left as it was.
class ImageDataConverter
{
public:
    ImageDataConverter() = delete;

    // A null image when the source is null or a side is below one pixel.
    static QImage scale(const QImage &source, int width, int height);
};

} // namespace quillmere
