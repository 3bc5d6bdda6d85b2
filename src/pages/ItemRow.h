#pragma once

#include "core/DateTimeFormat.h"
#include "platform/base/Object.h"

#include <QString>

#include <memory>

namespace quillmere {

class PositionedLinkRecord;

// A row of the overview's items table: the link record with its name and its
// two dates in the given format (empty for an absent date).
class ItemRow : public platform::Object
{
public:
    ItemRow(std::shared_ptr<PositionedLinkRecord> item, DateTimeFormat format);

    const std::shared_ptr<PositionedLinkRecord> &getItem() const { return m_item; }
    QString getNameText() const;
    QString getFirstDateText() const;
    QString getSecondDateText() const;

private:
    std::shared_ptr<PositionedLinkRecord> m_item;
    DateTimeFormat m_format;
};

} // namespace quillmere
