#pragma once

#include "platform/ui/viewers/ElementList.h"

#include <QIcon>
#include <QString>

#include <memory>

namespace quillmere::platform {

// What the workbench's generic label and tree content providers ask of an
// element: its label, image, children and parent. Elements hand it out as an
// adapter (their own getAdapter, else the adapter manager's factories).
class IWorkbenchAdapter : public Object
{
public:
    virtual ElementList getChildren(const ObjectPtr &element) const = 0;
    virtual QIcon getImage(const ObjectPtr &element) const = 0;
    virtual QString getLabel(const ObjectPtr &element) const = 0;
    virtual ObjectPtr getParent(const ObjectPtr &element) const = 0;

    // The element itself when it is one, else its adapter, else null.
    static std::shared_ptr<const IWorkbenchAdapter> of(const ObjectPtr &element);
};

} // namespace quillmere::platform
