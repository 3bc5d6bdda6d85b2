#pragma once

#include "platform/base/Object.h"
#include "platform/ui/viewers/IBaseLabelProvider.h"

#include <QIcon>
#include <QString>

namespace quillmere::platform {

// The text and image of an element in each column of a table.
class ITableLabelProvider : public virtual IBaseLabelProvider
{
public:
    virtual QString getColumnText(const ObjectPtr &element, int columnIndex) const = 0;
    virtual QIcon getColumnImage(const ObjectPtr &element, int columnIndex) const = 0;
};

} // namespace quillmere::platform
