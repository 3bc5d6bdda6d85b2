#pragma once

#include "platform/base/Object.h"
#include "platform/ui/viewers/IBaseLabelProvider.h"

#include <QIcon>
#include <QString>

namespace quillmere::platform {

// The text and image of an element.
class ILabelProvider : public virtual IBaseLabelProvider
{
public:
    virtual QString getText(const ObjectPtr &element) const = 0;
    virtual QIcon getImage(const ObjectPtr &element) const = 0;
};

} // namespace quillmere::platform
