/*
 * Stores the entries of an item list, one row each. The central method is save, which picks
 * delete, update or insert from which of its two arguments are present, so the list DAO can pass
 * each entry through one call. Inserting puts the generated id on the caller's entry, and save
 * also records how to restore the previous one. Key text is mandatory for both kinds of write, and
 * its absence throws before the statement runs.
 */
#include "core/ItemListEntryBDao.h"

#include "core/AssignedIdLog.h"
#include "core/GeneratedKeyStatement.h"
#include "core/RecordDaoConstants.h"
#include "core/ResultRowReader.h"
#include "core/RowCount.h"
#include "core/SqlValues.h"
#include "platform/base/Errors.h"

#include <log4cxx/logger.h>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &logger()
{
    static const log4cxx::LoggerPtr instance
        = log4cxx::Logger::getLogger("quillmere.core.ItemListEntryBDao");
    return instance;
}

void log(const char *operation, const ItemListEntryB &entry)
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), operation << ' ' << entry.toString().toStdString());
}

// Checks presence only; the text and the position may be absent.
QVariant requiredKeyText(const ItemListEntryB &entry)
{
    if (!entry.getKeyText())
        throw platform::NullValueError(QStringLiteral("The list entry has no key text"));
    return SqlValues::text(entry.getKeyText());
}

} // namespace

int ItemListEntryBDao::remove(ResultRowReader &connection, const ItemListEntryB &entry) const
{
    log("delete", entry);
    return connection.executeUpdate(QStringLiteral("DELETE FROM item_list_entry_b WHERE id = ?"),
        { SqlValues::integer(entry.getId()) });
}

// Discards the row count, so an entry whose row is already gone does not stop the caller's
// deletion.
void ItemListEntryBDao::deleteLogged(ResultRowReader &connection, const ItemListEntryB &entry) const
{
    LOG4CXX_DEBUG(logger(), "delete entry: start");
    RecordDaoConstants::get().ITEM_LIST_ENTRY_B_DAO.remove(connection, entry);
    LOG4CXX_DEBUG(logger(), "delete entry: done");
}

// With both pointers null nothing happens. When both are given, the update uses the id on the
// edited entry, so the caller must pair entries with the same id.
void ItemListEntryBDao::save(
    ResultRowReader &connection, const ItemListEntryB *stored, ItemListEntryB *edited) const
{
    LOG4CXX_DEBUG(logger(), "save entry: start");
    const auto &dao = RecordDaoConstants::get().ITEM_LIST_ENTRY_B_DAO;
    if (stored && !edited)
        dao.remove(connection, *stored);
    else if (stored && edited) {
        // Equal entries cost no statement; for differing ones, an update that touches no row is an
        // error.
        if (!edited->deepEquals(stored))
            RowCount::requireUpdated(dao.update(connection, *edited), edited->toString());
    } else if (edited) {
        // Read before insert overwrites the id. The undo step keeps the raw pointer, so the entry
        // must live as long as that step can still run.
        const std::optional<int32_t> previous = edited->getId();
        dao.insert(connection, *edited);
        AssignedIdLog::record([edited, previous] { edited->setId(previous); });
    }
    LOG4CXX_DEBUG(logger(), "save entry: done");
}

// An absent parent id is bound as NULL; in SQL, number = NULL is true for no row, so the result is
// an empty list, not null.
RecordList<ItemListEntryB> ItemListEntryBDao::findByParent(
    ResultRowReader &connection, std::optional<int32_t> parentId) const
{
    auto entries = makeRecordList<ItemListEntryB>();
    auto rows = connection.executeQuery(
        QStringLiteral("SELECT id, number, key_text, text, position FROM item_list_entry_b "
                       "WHERE number = ? ORDER BY id"),
        { SqlValues::integer(parentId) });
    while (rows.next()) {
        auto entry = std::make_shared<ItemListEntryB>();
        entry->setId(rows.getInt(1));
        // Uses optInt so that a NULL column stays absent instead of turning into 0; position is
        // read the same way.
        entry->setNumber(rows.optInt(2));
        entry->setKeyText(rows.getText(3));
        entry->setText(rows.getText(4));
        entry->setPosition(rows.optInt(5));
        entries->push_back(std::move(entry));
    }
    return entries;
}

// The entry must already carry the id of its list in number, which is written as it stands.
void ItemListEntryBDao::insert(ResultRowReader &connection, ItemListEntryB &entry) const
{
    log("insert", entry);
    const QVariantList params { SqlValues::integer(entry.getNumber()), requiredKeyText(entry),
        SqlValues::text(entry.getText()), SqlValues::integer(entry.getPosition()) };
    connection.executeUpdate(QStringLiteral("INSERT INTO item_list_entry_b (number, key_text, "
                                            "text, position) VALUES (?, ?, ?, ?)"),
        params);
    entry.setId(GeneratedKeyStatement::readGeneratedKey(connection));
}

// The number is left out of the statement, so an update cannot move an entry to another list. The
// parameters therefore start with the key text and end with the id.
int ItemListEntryBDao::update(ResultRowReader &connection, const ItemListEntryB &entry) const
{
    log("update", entry);
    const QVariantList params { requiredKeyText(entry), SqlValues::text(entry.getText()),
        SqlValues::integer(entry.getPosition()), SqlValues::integer(entry.getId()) };
    return connection.executeUpdate(
        QStringLiteral(
            "UPDATE item_list_entry_b SET key_text = ?, text = ?, position = ? WHERE id = ?"),
        params);
}

} // namespace quillmere
