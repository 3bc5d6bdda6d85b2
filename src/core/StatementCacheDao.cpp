/*
 * Moves ImageRecord objects to and from the image_record table. The writes that carry record
 * values register their SQL under a fixed key, build the parameter list and then execute by that
 * key, while deletes and reads pass their SQL directly. Missing ids or picture bytes are caught
 * while the parameters are built, so nothing has been written when NullValueError is thrown. The
 * two picture columns have their own update methods, which lets a change of name or timestamp
 * leave the blobs alone. No method begins or commits a transaction; that stays with the caller.
 */
#include "core/StatementCacheDao.h"

#include "core/GeneratedKeyStatement.h"
#include "core/ResultRowReader.h"
#include "core/SqlValues.h"
#include "platform/base/Errors.h"

#include <log4cxx/logger.h>

namespace quillmere {

using platform::NullValueError;

namespace {

const log4cxx::LoggerPtr &logger()
{
    static const log4cxx::LoggerPtr instance
        = log4cxx::Logger::getLogger("quillmere.core.StatementCacheDao");
    return instance;
}

void log(const char *operation, const ImageRecord &record)
{
    // The level is checked first so that the record's text is not built when debug logging is off.
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), operation << ' ' << record.toString().toStdString());
}

// Guards the WHERE clause of the updates: an absent id would bind as NULL, "id = NULL" matches no
// row, and the update would silently change nothing.
QVariant requiredId(const ImageRecord &record)
{
    if (!record.getId())
        throw NullValueError(QStringLiteral("The image has no id"));
    return SqlValues::integer(record.getId());
}

// An absent picture is refused, but a present one of zero length passes and is stored as an empty
// blob. The word in what goes into the error message.
QVariant requiredBytes(const std::optional<QByteArray> &bytes, const char *what)
{
    if (!bytes)
        throw NullValueError(QStringLiteral("The image has no %1").arg(QLatin1String(what)));
    return SqlValues::bytes(bytes);
}

// No lookup item gives NULL. An item without an id is an error here, whereas
// SqlValues::referenceId would give NULL for it, so a link to an unsaved item is reported rather
// than dropped.
QVariant lookupItemId(const ImageRecord &record)
{
    const auto item = record.getLookupItem();
    if (!item)
        return SqlValues::null();
    if (!item->getId())
        throw NullValueError(QStringLiteral("The image's note has no id"));
    return SqlValues::integer(item->getId());
}

} // namespace

void StatementCacheDao::remove(ResultRowReader &connection, const ImageRecord &record) const
{
    // A record without an id binds NULL, which matches no row, so nothing is deleted and no error
    // is raised.
    log("delete", record);
    connection.executeUpdate(QStringLiteral("DELETE FROM image_record WHERE id = ?"),
        { SqlValues::integer(record.getId()) });
}

void StatementCacheDao::insert(ResultRowReader &connection, ImageRecord &record) const
{
    log("insert", record);
    const QString key = QLatin1String(INSERT_KEY);
    // The key and the SQL text belong together: the execution below names the statement by key
    // alone, so it has to be registered first.
    connection.cachedStatement(key,
        QStringLiteral("INSERT INTO image_record (name, scaled_image_data, image_data, timestamp, "
                       "lookup_item_id) VALUES (?, ?, ?, ?, ?)"));
    // The order follows the column list of the INSERT: name, scaled picture, picture, timestamp,
    // lookup item.
    const QVariantList params { SqlValues::text(record.getName()),
        requiredBytes(record.getScaledImageData(), "scaled picture"),
        requiredBytes(record.getImageData(), "picture"),
        SqlValues::timestamp(record.getTimestamp()), lookupItemId(record) };
    connection.executeStoredUpdate(ResultRowReader::binding(params), key);
    // The new key is read from the same connection straight after the insert, before another
    // insert can replace it. If the insert throws, the record keeps the id it had.
    record.setId(GeneratedKeyStatement::readGeneratedKey(connection));
}

void StatementCacheDao::loadById(ResultRowReader &connection, ImageRecord &record) const
{
    auto rows
        = connection.executeQuery(QStringLiteral("SELECT name, scaled_image_data, timestamp, "
                                                 "lookup_item_id FROM image_record WHERE id = ?"),
            { SqlValues::integer(record.getId()) });
    if (!rows.next())
        return;
    // Result columns count from 1 in the order of the SELECT: name is 1, the scaled picture 2, the
    // timestamp 3 and the lookup item 4. A change to the column list must change these numbers
    // too.
    record.setName(rows.getText(1));
    // A picture without its scaled copy loads as a missing picture.
    const auto scaled = rows.getBytes(2);
    if (!scaled)
        LOG4CXX_WARN(logger(),
            "Picture " << record.getId().value_or(0)
                       << " has no scaled copy; it is loaded as a missing picture");
    record.setScaledImageData(scaled);
    record.setTimestamp(rows.getTimestamp(3));
    // Only the id is stored in this row, so the item is a stub made from it. When fromStoredId
    // gives none, the record's lookup item is not touched.
    if (auto item = LookupItem::fromStoredId(rows.getInt(4)))
        record.setLookupItem(std::move(item));
}

void StatementCacheDao::loadImageData(ResultRowReader &connection, ImageRecord &record) const
{
    auto rows = connection.executeQuery(
        QStringLiteral("SELECT image_data FROM image_record WHERE id = ?"),
        { SqlValues::integer(record.getId()) });
    if (!rows.next())
        return;
    const auto bytes = rows.getBytes(1);
    // A missing row returns quietly above, but a row whose picture is NULL is an error, since
    // insert and updateImageData refuse to store an absent one.
    if (!bytes)
        throw NullValueError(QStringLiteral("The stored image has no picture"));
    record.setImageData(bytes);
}

int StatementCacheDao::update(ResultRowReader &connection, const ImageRecord &record) const
{
    log("update", record);
    const QString key = QLatin1String(UPDATE_KEY);
    connection.cachedStatement(key,
        QStringLiteral(
            "UPDATE image_record SET name = ?, timestamp = ?, lookup_item_id = ? WHERE id = ?"));
    const QVariantList params { SqlValues::text(record.getName()),
        SqlValues::timestamp(record.getTimestamp()), lookupItemId(record), requiredId(record) };
    // The count lets the caller detect a missing row: 0 means that no row has the record's id.
    return connection.executeStoredUpdate(ResultRowReader::binding(params), key);
}

void StatementCacheDao::updateImageData(
    ResultRowReader &connection, const ImageRecord &record) const
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), "update picture");
    const QString key = QLatin1String(UPDATE_IMAGE_DATA_KEY);
    connection.cachedStatement(
        key, QStringLiteral("UPDATE image_record SET image_data = ? WHERE id = ?"));
    // The picture is checked before the id, so a record lacking both is reported as having no
    // picture.
    const QVariantList params { requiredBytes(record.getImageData(), "picture"),
        requiredId(record) };
    connection.executeStoredUpdate(ResultRowReader::binding(params), key);
}

void StatementCacheDao::updateScaledImageData(
    ResultRowReader &connection, const ImageRecord &record) const
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), "update scaled picture");
    const QString key = QLatin1String(UPDATE_SCALED_IMAGE_DATA_KEY);
    connection.cachedStatement(
        key, QStringLiteral("UPDATE image_record SET scaled_image_data = ? WHERE id = ?"));
    // Replaces the small copy only; image_data keeps its bytes, so a caller that changes the
    // picture has to call both update methods.
    const QVariantList params { requiredBytes(record.getScaledImageData(), "scaled picture"),
        requiredId(record) };
    connection.executeStoredUpdate(ResultRowReader::binding(params), key);
}

} // namespace quillmere
