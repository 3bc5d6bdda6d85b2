#pragma once

#include "core/DateTimeFormat.h"

#include <QString>

#include <memory>
#include <optional>

namespace quillmere {

class EntryDatedLinkItem;

// The texts of one linked item in the entry's child-lists page: the name of
// the record it links to and its date.
class LinkedItemRow
{
public:
    LinkedItemRow(DateTimeFormat dateFormat, std::shared_ptr<EntryDatedLinkItem> item);

    std::optional<int32_t> getPosition() const;
    void setPosition(std::optional<int32_t> position);
    const std::shared_ptr<EntryDatedLinkItem> &getItem() const { return m_item; }
    // Empty without a linked record.
    QString getLinkedName() const;
    // The empty-date text without a date.
    QString getDateText() const;

private:
    DateTimeFormat m_dateFormat;
    std::shared_ptr<EntryDatedLinkItem> m_item;
};

} // namespace quillmere
