#include "pages/ImageDataConverter.h"

namespace quillmere {

QImage ImageDataConverter::scale(const QImage &source, int width, int height)
{
    if (source.isNull() || width < 1 || height < 1)
        return {};
    return source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace quillmere
