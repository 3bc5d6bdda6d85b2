#pragma once

#include "platform/ui/viewers/LabelProvider.h"

namespace quillmere::platform {

// Labels an element by its workbench adapter: the adapter's label and image;
// an element without one shows an empty label.
class WorkbenchLabelProvider : public LabelProvider
{
public:
    QString getText(const ObjectPtr &element) const override;
    QIcon getImage(const ObjectPtr &element) const override;
};

} // namespace quillmere::platform
