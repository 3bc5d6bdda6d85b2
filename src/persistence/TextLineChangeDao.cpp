/*
 * Maps keyed text lines to the bound values and result columns of the SQL in the class.
 */
#include "persistence/TextLineChangeDao.h"

#include "platform/base/Errors.h"

namespace quillmere {

BoundValues TextLineChangeDao::insertValues(const KeyedTextRecord &record, ParentId)
{
    // Only an absent key text is refused; an empty one passes.
    if (!record.getKeyText())
        throw platform::NullValueError(QStringLiteral("A text line needs its key text"));
    return BoundValues().add(record.getNumber()).add(record.getKeyText()).add(record.getText());
}

BoundValues TextLineChangeDao::updateValues(const KeyedTextRecord &record, ParentId)
{
    // The number is left out, so an update never moves a line to another parent. The id comes
    // last, for the WHERE clause.
    return BoundValues().add(record.getKeyText()).add(record.getText()).add(record.getId());
}

std::shared_ptr<KeyedTextRecord> TextLineChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<KeyedTextRecord>();
    record->setId(row.integer(0));
    record->setNumber(row.integer(1));
    record->setKeyText(row.text(2));
    record->setText(row.text(3));
    return record;
}

} // namespace quillmere
