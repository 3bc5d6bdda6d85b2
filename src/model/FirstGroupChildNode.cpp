/*
 * Yields an empty label when the record has no image or the image no name.
 */
#include "model/FirstGroupChildNode.h"

namespace quillmere {

QString FirstGroupChildNode::getLabel() const
{
    const auto &image = requireRecord().getImage();
    return image ? image->getName().value_or(QString()) : QString();
}

} // namespace quillmere
