#pragma once

#include "platform/ui/workbench/WorkbenchPart.h"

namespace quillmere::platform {

// A view: a part shown in a dock of the window, one instance per view id.
class ViewPart : public WorkbenchPart
{
    Q_OBJECT

public:
    // Called once before createPartControl; subclasses that override it call the base.
    virtual void init(PartSite *site) { setSite(site); }
    PartSite *getViewSite() const { return getSite(); }
};

} // namespace quillmere::platform
