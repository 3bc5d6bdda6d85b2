#pragma once

#include "platform/base/Object.h"

#include <memory>

namespace quillmere {

class EntryMeasureItem;
class EntryRecord;

// What the details pages of an entry's measure items need of the block that
// shows them: the entry (the working copy), the item behind a master row, and
// a place to report that the shown item was changed, so that the editor's
// dirty state and the master row follow.
class EntityDetailsOwner
{
public:
    virtual ~EntityDetailsOwner() = default;

    virtual std::shared_ptr<EntryRecord> getEntry() const = 0;
    // The item a selected master element stands for, or null.
    virtual std::shared_ptr<EntryMeasureItem> itemOf(const platform::ObjectPtr &element) const = 0;
    virtual void itemChanged(const std::shared_ptr<EntryMeasureItem> &item) = 0;
};

} // namespace quillmere
