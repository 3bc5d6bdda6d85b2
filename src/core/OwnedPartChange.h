#pragma once

#include "model/ImageRecord.h"
#include "model/LookupItem.h"

#include <memory>

namespace quillmere {

class ResultRowReader;

// The change of one owned part (a lookup item or a picture) between a record's
// stored and edited state, written around the owner's row: `begin` writes
// what must exist before the row points to it (an inserted or updated part),
// `end` deletes a part that went away once the row no longer points to it.
// An update that finds no part row fails with RowCount's error.
class OwnedPartChange
{
public:
    static OwnedPartChange begin(ResultRowReader &connection,
        const std::shared_ptr<LookupItem> &stored, const std::shared_ptr<LookupItem> &edited);
    // A changed picture whose edited state holds a newly loaded file also gets
    // both byte arrays rewritten.
    static OwnedPartChange begin(ResultRowReader &connection,
        const std::shared_ptr<ImageRecord> &stored, const std::shared_ptr<ImageRecord> &edited);

    // Whether the owner's row must be rewritten to point to the new part or to none.
    bool rowChanged() const { return m_rowChanged; }
    void end(ResultRowReader &connection) const;

private:
    OwnedPartChange() = default;

    bool m_rowChanged = false;
    std::shared_ptr<LookupItem> m_deletedItem;
    std::shared_ptr<ImageRecord> m_deletedImage;
};

} // namespace quillmere
