/*
 * Fills the stubs of lookup items and images from two in-memory copies of their tables, so that a
 * long listing costs one query per table instead of one per stub. Each fill() runs its table's
 * read the first time it is called and then only looks up the id. Filling an image also fills its
 * note, so it can bring in both tables.
 */
#include "persistence/StoredPartTables.h"

#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "persistence/BulkRowReader.h"
#include "platform/base/Errors.h"
#include "platform/base/Logger.h"

#include <algorithm>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.persistence.StoredPartTables");
    return logger;
}

} // namespace

StoredPartTables::StoredPartTables(ResultRowReader &context)
    : m_context(context)
{ }

void StoredPartTables::readNames()
{
    // The order by id is essential: fill() searches m_names by bisection.
    BulkRowReader rows(m_context, QStringLiteral("SELECT id, name FROM lookup_item ORDER BY id"));
    while (rows.next()) {
        if (const std::optional<int32_t> id = rows.row().integer(0))
            m_names.emplace_back(*id, rows.row().text(1));
    }
    m_namesRead = true;
}

void StoredPartTables::readImages()
{
    BulkRowReader rows(m_context,
        QStringLiteral("SELECT id, name, scaled_image_data, timestamp, lookup_item_id "
                       "FROM image_record"));
    while (rows.next()) {
        const StoredRow &row = rows.row();
        // A row with a NULL id could not be found by any stub, so it is skipped.
        const std::optional<int32_t> id = row.integer(0);
        if (!id)
            continue;
        ImageRow image { row.text(1), row.bytes(2), std::nullopt, row.integer(4) };
        // As the single-record read gives it: in local time.
        if (const std::optional<QDateTime> stamp = row.dateTime(3))
            image.timestamp = stamp->toLocalTime();
        if (!image.scaledImageData)
            LOG4CXX_WARN(log(),
                "Picture " << *id << " has no scaled copy; it is loaded as a missing picture");
        m_images.emplace(*id, std::move(image));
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
    const int32_t id = *part.getId();
    // Gives the first entry whose id is not below the wanted one: with ids 2, 5 and 9, a search
    // for 4 lands on 5. Hence the equality test that follows; an unknown id leaves the name as it
    // was.
    const auto found = std::lower_bound(m_names.begin(), m_names.end(), id,
        [](const auto &entry, int32_t value) { return entry.first < value; });
    if (found != m_names.end() && found->first == id)
        part.setName(found->second);
}

void StoredPartTables::fill(ImageRecord &part)
{
    if (!m_imagesRead)
        readImages();
    // An image without an id is treated like one that has no row: its own fields stay untouched.
    const auto found = part.getId() ? m_images.find(*part.getId()) : m_images.end();
    if (found != m_images.end()) {
        const ImageRow &row = found->second;
        part.setName(row.name);
        part.setScaledImageData(row.scaledImageData);
        part.setTimestamp(row.timestamp);
        if (std::shared_ptr<LookupItem> note = LookupItem::fromStoredId(row.lookupItemId))
            part.setLookupItem(std::move(note));
    }
    // Stands outside the block above so that a note the image already carried is filled too, even
    // when no row was found.
    if (const std::shared_ptr<LookupItem> note = part.getLookupItem())
        fill(*note);
}

} // namespace quillmere
