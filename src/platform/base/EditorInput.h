#pragma once

#include "platform/base/Object.h"

#include <QString>

namespace quillmere::platform {

// What an editor edits: a name and tooltip for its tab, an icon name, and an
// equality that tells the workbench whether an editor is already open on it.
class EditorInput : public Object
{
public:
    virtual QString getName() const = 0;
    virtual QString getToolTipText() const = 0;
    virtual QString getIconName() const { return {}; }
    virtual bool exists() const { return false; }
};

} // namespace quillmere::platform
