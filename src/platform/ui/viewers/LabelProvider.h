#pragma once

#include "platform/ui/viewers/ILabelProvider.h"

namespace quillmere::platform {

// A label provider that shows an element's toString() and no image; subclasses
// override what they need.
class LabelProvider : public ILabelProvider
{
public:
    QString getText(const ObjectPtr &element) const override
    {
        return element ? element->toString() : QString();
    }
    QIcon getImage(const ObjectPtr &element) const override
    {
        (void)element;
        return {};
    }
};

} // namespace quillmere::platform
