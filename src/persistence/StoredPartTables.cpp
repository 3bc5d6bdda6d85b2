#include "persistence/StoredPartTables.h"

#include "core/ResultRowReader.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "platform/base/Errors.h"

namespace quillmere {

StoredPartTables::StoredPartTables(ResultRowReader &context)
    : m_context(context)
{ }

void StoredPartTables::readNames()
{
    ResultSet rows = m_context.executeQuery(QStringLiteral("SELECT id, name FROM lookup_item"));
    while (rows.next())
        m_names.emplace(rows.getInt(1), rows.getText(2));
    m_namesRead = true;
}

void StoredPartTables::readImages()
{
    ResultSet rows = m_context.executeQuery(
        QStringLiteral("SELECT id, name, scaled_image_data, timestamp, lookup_item_id "
                       "FROM image_record"));
    while (rows.next()) {
        m_images.emplace(rows.getInt(1),
            ImageRow { rows.getText(2), rows.getBytes(3), rows.getTimestamp(4), rows.getInt(5) });
    }
    m_imagesRead = true;
}

void StoredPartTables::fill(LookupItem &part)
{
    if (!part.getId())
        throw platform::NullValueError(
            QStringLiteral("A lookup item without an id cannot be read"));
    if (!m_namesRead)
        readNames();
    const auto found = m_names.find(*part.getId());
    if (found != m_names.end())
        part.setName(found->second);
}

void StoredPartTables::fill(ImageRecord &part)
{
    if (!m_imagesRead)
        readImages();
    const auto found = part.getId() ? m_images.find(*part.getId()) : m_images.end();
    if (found != m_images.end()) {
        const ImageRow &row = found->second;
        part.setName(row.name);
        if (!row.scaledImageData)
            throw platform::NullValueError(
                QStringLiteral("The stored image has no scaled picture"));
        part.setScaledImageData(row.scaledImageData);
        part.setTimestamp(row.timestamp);
        if (std::shared_ptr<LookupItem> note = LookupItem::fromStoredId(row.lookupItemId))
            part.setLookupItem(std::move(note));
    }
    if (const std::shared_ptr<LookupItem> note = part.getLookupItem())
        fill(*note);
}

} // namespace quillmere
