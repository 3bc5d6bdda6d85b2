/*
 * Reads and writes item_list_b rows together with the parts and entries they own. Reading starts
 * in findList, which builds the parts as stubs from their ids; findById then fills the stubs in
 * place and attaches the entries. Saving compares a stored with an edited state, passing parts to
 * OwnedPartChange and entries to the entry DAO, and rewrites the row only if needed. Inserts and
 * updates take their values from rowValues, so both refuse a record without a name or flag before
 * any SQL for the row runs.
 */
#include "core/ItemListBDao.h"

#include "core/AssignedIdLog.h"
#include "core/GeneratedKeyStatement.h"
#include "core/OwnedPartChange.h"
#include "core/RecordDaoConstants.h"
#include "core/ResultRowReader.h"
#include "core/RowCount.h"
#include "core/SqlValues.h"
#include "platform/base/Errors.h"

#include <log4cxx/logger.h>

#include <stdexcept>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &logger()
{
    // Looked up on the first call and then kept; a function-local static does not depend on the
    // initialisation order of other globals.
    static const log4cxx::LoggerPtr instance
        = log4cxx::Logger::getLogger("quillmere.core.ItemListBDao");
    return instance;
}

void log(const char *operation, const ItemListB &record)
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), operation << ' ' << record.toString().toStdString());
}

// The values follow the column order of the INSERT and of the SET part of the UPDATE, so a change
// here has to be made in both statements.
QVariantList rowValues(const ItemListB &record)
{
    if (!record.getName())
        throw platform::NullValueError(QStringLiteral("The item list has no name"));
    if (!record.getFlag())
        throw platform::NullValueError(QStringLiteral("The item list has no flag"));
    return { SqlValues::text(record.getName()), SqlValues::referenceId(record.getLookupItem()),
        SqlValues::referenceId(record.getImage()), SqlValues::boolean(record.getFlag()) };
}

// Returns a pointer into the list, which stays the owner, or nullptr when no entry has the id.
ItemListEntryB *findEntry(
    const RecordList<ItemListEntryB> &entries, const std::optional<int32_t> &id)
{
    // Two empty optionals compare equal, so without this check an entry with no id would match
    // another entry with no id, and a new entry could be taken for a stored one.
    if (!id)
        return nullptr;
    for (const auto &entry : *entries)
        if (entry && entry->getId() == id)
            return entry.get();
    return nullptr;
}

} // namespace

int ItemListBDao::remove(ResultRowReader &connection, const ItemListB &record) const
{
    log("delete", record);
    return connection.executeUpdate(QStringLiteral("DELETE FROM item_list_b WHERE id = ?"),
        { SqlValues::integer(record.getId()) });
}

// Loads the whole aggregate first, because the ids of the entries and parts are known only from
// the stored rows. An unknown id throws from findById before anything is deleted.
void ItemListBDao::deleteWithChildren(ResultRowReader &connection, std::optional<int32_t> id) const
{
    LOG4CXX_DEBUG(logger(), "delete with children: start");
    const auto &daos = RecordDaoConstants::get();
    const auto record = findById(connection, id);
    if (const auto &entries = record->getEntries())
        for (const auto &entry : *entries)
            daos.ITEM_LIST_ENTRY_B_DAO.deleteLogged(connection, *entry);
    // The row goes before its parts, so it never refers to a part that is already deleted.
    remove(connection, *record);
    if (record->getLookupItem())
        daos.LOOKUP_ITEM_DAO.remove(connection, *record->getLookupItem());
    if (record->getImage())
        daos.STATEMENT_CACHE_DAO.remove(connection, *record->getImage());
    LOG4CXX_DEBUG(logger(), "delete with children: done");
}

void ItemListBDao::save(
    ResultRowReader &connection, const ItemListB &stored, ItemListB &edited) const
{
    // Opened before the first insert and kept until the method returns, so the undo steps that
    // entry inserts record are all made while it is open.
    AssignedIdLog::Scope assignedIds;
    LOG4CXX_DEBUG(logger(), "save: start");
    const auto &daos = RecordDaoConstants::get();
    // Parts first, so that the row can point to a newly inserted one; parts that
    // went away are deleted only after the row no longer points to them.
    const auto item
        = OwnedPartChange::begin(connection, stored.getLookupItem(), edited.getLookupItem());
    const auto image = OwnedPartChange::begin(connection, stored.getImage(), edited.getImage());
    // The row holds the part ids, so a part change can require an update even when fieldsEqual
    // finds no difference. Both begin calls have to run before this, since the update writes the
    // part ids found on the edited record.
    if (item.rowChanged() || image.rowChanged() || !edited.fieldsEqual(&stored))
        RowCount::requireUpdated(update(connection, edited), edited.toString());
    item.end(connection);
    image.end(connection);

    // Entries, matched by id: the vanished ones go first, then each edited one in order.
    const auto &entryDao = daos.ITEM_LIST_ENTRY_B_DAO;
    const auto &oldEntries = stored.getEntries();
    const auto &newEntries = edited.getEntries();
    // An absent list counts as having no entries: with only a stored list every entry is deleted,
    // with only an edited list every entry is inserted.
    if (oldEntries && newEntries) {
        for (const auto &old : *oldEntries)
            if (!findEntry(newEntries, old->getId()))
                entryDao.save(connection, old.get(), nullptr);
        // With stored ids 1, 2, 3 and edited entries 2, 3 and one without an id, the loop above
        // deletes 1; here 2 and 3 are paired with their stored versions and updated only if they
        // differ, and the last gets a null partner and is inserted. An edited id that the stored
        // list lacks is inserted too and receives a new id.
        for (const auto &entry : *newEntries)
            entryDao.save(connection, findEntry(oldEntries, entry->getId()), entry.get());
    } else if (oldEntries) {
        for (const auto &old : *oldEntries)
            entryDao.save(connection, old.get(), nullptr);
    } else if (newEntries) {
        for (const auto &entry : *newEntries)
            entryDao.save(connection, nullptr, entry.get());
    }
    LOG4CXX_DEBUG(logger(), "save: done");
}

RecordList<ItemListB> ItemListBDao::findList(
    ResultRowReader &connection, std::optional<int32_t> id) const
{
    auto records = makeRecordList<ItemListB>();
    const QString columns
        = QStringLiteral("SELECT id, name, lookup_item_id, image_id, flag FROM item_list_b");
    // The id ordering matters only for the full list; a lookup by id returns at most one row.
    auto rows = id ? connection.executeQuery(
                    columns + QStringLiteral(" WHERE id = ?"), { SqlValues::integer(id) })
                   : connection.executeQuery(columns + QStringLiteral(" ORDER BY id"));
    while (rows.next()) {
        auto record = std::make_shared<ItemListB>();
        record->setId(rows.getInt(1));
        record->setName(rows.getText(2));
        // A NULL reference column arrives here as 0, which is why readers of the record test the
        // part before using it.
        record->setLookupItem(LookupItem::fromStoredId(rows.getInt(3)));
        record->setImage(ImageRecord::fromStoredId(rows.getInt(4)));
        record->setFlag(rows.getBool(5));
        records->push_back(std::move(record));
    }
    return records;
}

// Throws rather than returning null, so the find methods use the result without checking it. The
// shared pointer keeps the record alive after the list is gone.
std::shared_ptr<ItemListB> ItemListBDao::first(
    ResultRowReader &connection, std::optional<int32_t> id) const
{
    const auto list = findList(connection, id);
    if (list->empty())
        throw std::out_of_range("No item list has this id");
    return list->front();
}

void ItemListBDao::attachEntries(ResultRowReader &connection, ItemListB &record) const
{
    auto entries
        = RecordDaoConstants::get().ITEM_LIST_ENTRY_B_DAO.findByParent(connection, record.getId());
    // An empty result leaves the entries absent, which save treats as a list without entries.
    if (!entries->empty())
        record.setEntries(std::move(entries));
}

std::shared_ptr<ItemListB> ItemListBDao::findById(
    ResultRowReader &connection, std::optional<int32_t> id) const
{
    const auto &daos = RecordDaoConstants::get();
    auto record = first(connection, id);
    if (record->getLookupItem())
        daos.LOOKUP_ITEM_DAO.loadName(connection, *record->getLookupItem());
    if (record->getImage())
        daos.STATEMENT_CACHE_DAO.loadById(connection, *record->getImage());
    attachEntries(connection, *record);
    return record;
}

std::shared_ptr<ItemListB> ItemListBDao::findByIdWithEntries(
    ResultRowReader &connection, std::optional<int32_t> id) const
{
    auto record = first(connection, id);
    attachEntries(connection, *record);
    return record;
}

// Writes only this row. The parts must already have their own rows, since their ids are stored
// here, and the entries are not inserted.
void ItemListBDao::insert(ResultRowReader &connection, ItemListB &record) const
{
    log("insert", record);
    connection.executeUpdate(QStringLiteral("INSERT INTO item_list_b (name, lookup_item_id, "
                                            "image_id, flag) VALUES (?, ?, ?, ?)"),
        rowValues(record));
    // Has to follow the INSERT directly on the same connection, because another insert in between
    // would replace the generated key.
    record.setId(GeneratedKeyStatement::readGeneratedKey(connection));
}

int ItemListBDao::update(ResultRowReader &connection, const ItemListB &record) const
{
    log("update", record);
    QVariantList params = rowValues(record);
    // The id comes last to fill the fifth placeholder, the one in the WHERE clause. The returned
    // row count lets save detect that the row no longer exists.
    params << SqlValues::integer(record.getId());
    return connection.executeUpdate(QStringLiteral("UPDATE item_list_b SET name = ?, "
                                                   "lookup_item_id = ?, image_id = ?, flag = ? "
                                                   "WHERE id = ?"),
        params);
}

} // namespace quillmere
