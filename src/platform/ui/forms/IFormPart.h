#pragma once

#include "platform/base/Object.h"

namespace quillmere::platform {

class ManagedForm;

// A part of a managed form (usually a section) with its own life: it is
// initialised when added, commits its edits into the model, knows whether it
// holds unsaved edits (dirty) or shows an outdated model (stale), and is
// refreshed from the model.
class IFormPart
{
public:
    virtual ~IFormPart() = default;

    virtual void initialize(ManagedForm *form) = 0;
    virtual void dispose() = 0;
    virtual bool isDirty() const = 0;
    // Writes the part's edits into the model; onSave when the editor saves.
    virtual void commit(bool onSave) = 0;
    // True when the part took the form's new input.
    virtual bool setFormInput(const ObjectPtr &input) = 0;
    virtual void setFocus() = 0;
    virtual bool isStale() const = 0;
    virtual void refresh() = 0;
};

} // namespace quillmere::platform
