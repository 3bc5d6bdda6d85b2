#pragma once

#include "core/AssignedIdLog.h"
#include "core/RowCount.h"
#include "model/IEntity.h"
#include "model/ModelCompareUtil.h"
#include "persistence/BulkRowReader.h"
#include "persistence/ChangeSql.h"
#include "persistence/OwnedPartWriter.h"
#include "persistence/StoredPartTables.h"
#include "persistence/StoredRow.h"
#include "platform/base/Errors.h"

#include <QString>

#include <log4cxx/logger.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillmere {

class RecordRegistry;
class ResultRowReader;

// The id of the record whose child collection holds a child, passed down by the
// child pairing so that rows keyed by a caller-given number can carry it.
using ParentId = std::optional<int32_t>;

// ---------------------------------------------------------------------------------
// The change-persistence frame.
//
// Every record type that editors and wizards save has one member class
//
//     class FooChangeDao final : public RecordChangeDao<FooChangeDao, Foo> { ... };
//
// that writes it by difference: given the record as stored and as edited, the frame
// decides between insert, update and delete for the record, for each part record it
// owns singly (a LookupItem or an ImageRecord), and for each of its child
// collections. The decision is written here once; a member supplies only
//
//   static constexpr const char *LOGGER_NAME;     the class logger's name
//   static constexpr const char *INSERT_SQL;      "INSERT INTO t (a, b) VALUES (?, ?)"
//   static constexpr const char *UPDATE_SQL;      "UPDATE t SET a = ?, b = ? WHERE id = ?"
//   static constexpr const char *DELETE_SQL;      "DELETE FROM t WHERE id = ?"
//   static constexpr const char *SELECT_SQL;      "SELECT id, a, b FROM t"
//   static constexpr const char *OWNER_CONDITION; " WHERE owner = ? ORDER BY id"
//   static constexpr bool GENERATED_KEY;          insert reads the new id back
//   static BoundValues insertValues(const Foo &, ParentId);  INSERT_SQL's values
//   static BoundValues updateValues(const Foo &, ParentId);  UPDATE_SQL's values, key last
//   static std::shared_ptr<Foo> fromRow(const StoredRow &);  one SELECT_SQL row
// and, where they apply (the defaults here give none / the id):
//   static BoundValues keyValues(const Foo &, ParentId);     DELETE_SQL's values
//   static const std::vector<ReferenceSlot<Foo>> &references();
//   static const std::vector<PartSlot<Foo>> &parts();
//   static const std::vector<ChildSlot<Foo>> &children();
//
// list() gives records whose references and parts are stubs carrying only their
// id; fill() reads the parts' rows and the child collections and, given the
// registry, replaces each reference stub by the registry's own record of that id
// (absent, with a warning, when the registry has none).
//
// save(context, stored, edited), with an absent side allowed:
//   - stored present, edited absent: remove(stored): every child through its
//     member's save(child, absent), then the row, then the parts, in slot order;
//   - stored absent, edited present: every present part inserted, then the row
//     (which refers to the parts' new ids), then every child inserted;
//   - both present: when they are deepEquals nothing of the record or its parts is
//     written. Otherwise each part is decided before the row is touched: a gained
//     part (or one without an id) is inserted, a changed part updated, a lost or
//     replaced part remembered. The row is rewritten when its bound update values
//     differ between stored and edited (so a gained or lost part, whose id the row
//     holds, always rewrites it, and a changed note text alone does not). The
//     remembered parts are deleted after that. Then each child collection is paired.
//     Required values are checked on the edited record only: the stored one may
//     lack one that another program left out, and it is never written. An update
//     that finds no row (the record was deleted meanwhile) fails the save.
//
// Child pairing, collection by collection in slot order: children are matched by
// an integer key that the slot reads afresh for each comparison (an absent key
// matches nothing). A stored child whose key the edited collection lacks is saved
// as (child, absent) first; then each edited child is saved with the first stored
// child of its key, or as (absent, child). An absent collection on one side makes
// every child of the other side vanished or new. A new child without an owner id is
// given the parent's id before it is inserted. The child's member decides itself
// whether a matched pair needs any statement.
//
// A member's slot lists are function-local statics built once, e.g.
//
//     const std::vector<ChildSlot<Foo>> &FooChangeDao::children()
//     {
//         using Slot = ChildSlot<Foo>;
//         static const std::vector<Slot> entries {
//             Slot::of(Slot::Config<Bar, BarChangeDao> {
//                 ChangeDaoConstants::get().BAR_CHANGE_DAO,
//                 [](const Foo &r) { return r.getBars(); },              // the list
//                 [](Foo &r, RecordList<Bar> l) { r.setBars(std::move(l)); },
//                 [](const Bar &c) { return c.getId(); },                // match key
//                 [](const Bar &c) { return c.getParentId(); },          // owner id
//                 [](Bar &c, std::optional<int32_t> id) { c.setParentId(id); },
//             }),
//         };
//         return entries;
//     }
//
// fromRow() makes reference and part stubs with storedStub<T>(row.integer(n)).
// A member adds what only it needs (a load by id, another list) beside these.
//
// The frame never begins, commits or rolls back: every caller wraps a save in its
// UnitOfWork. When the unit rolls back (a statement failed, or the commit), the ids
// that the save handed out are taken back from the records (AssignedIdLog), so that
// a rolled-back save leaves both the database and the records as they were.
// Statement errors pass to the caller.
// ---------------------------------------------------------------------------------

// A record of type T carrying only the stored id, or nullptr when there is none
// (a reference or part column of 0 or less, or NULL).
template<typename T>
std::shared_ptr<T> storedStub(std::optional<int32_t> id)
{
    if (!id || *id <= 0)
        return nullptr;
    auto stub = std::make_shared<T>();
    stub->setId(id);
    return stub;
}

// One reference of a record to a record it never writes, resolved through the
// registry's id map of the referenced class.
template<typename Record>
class ReferenceSlot
{
public:
    template<typename T>
    using Map = const std::map<int32_t, std::shared_ptr<T>> &(RecordRegistry::*)() const;

    // For registries that keep a class's id map in a holder of its own.
    template<typename T>
    static ReferenceSlot of(std::function<std::shared_ptr<T>(const Record &)> get,
        std::function<void(Record &, std::shared_ptr<T>)> set,
        std::function<const std::map<int32_t, std::shared_ptr<T>> &(const RecordRegistry &)> map)
    {
        return ofResolver<T>(std::move(get), std::move(set), std::move(map));
    }

    template<typename T>
    static ReferenceSlot of(std::function<std::shared_ptr<T>(const Record &)> get,
        std::function<void(Record &, std::shared_ptr<T>)> set, Map<T> map)
    {
        return ofResolver<T>(std::move(get), std::move(set),
            [map](const RecordRegistry &registry) -> const std::map<int32_t, std::shared_ptr<T>> & {
                return (registry.*map)();
            });
    }

    void resolve(Record &record, const RecordRegistry &registry) const
    {
        m_resolve(record, registry);
    }

private:
    template<typename T>
    static ReferenceSlot ofResolver(std::function<std::shared_ptr<T>(const Record &)> get,
        std::function<void(Record &, std::shared_ptr<T>)> set,
        std::function<const std::map<int32_t, std::shared_ptr<T>> &(const RecordRegistry &)> map)
    {
        ReferenceSlot slot;
        slot.m_resolve = [get, set, map](Record &record, const RecordRegistry &registry) {
            const std::shared_ptr<T> stub = get(record);
            if (!stub || !stub->getId())
                return;
            const auto &known = map(registry);
            const auto found = known.find(*stub->getId());
            if (found == known.end()) {
                static const log4cxx::LoggerPtr logger
                    = log4cxx::Logger::getLogger("quillmere.persistence.ReferenceSlot");
                LOG4CXX_WARN(logger,
                    "A stored reference points at a missing record: "
                        << stub->toString().toStdString());
                set(record, nullptr);
                return;
            }
            set(record, found->second);
        };
        return slot;
    }

    std::function<void(Record &, const RecordRegistry &)> m_resolve;
};

// One part record that a record owns singly, with how to read it from the record.
// Part is LookupItem or ImageRecord (OwnedPartWriter writes both).
template<typename Record>
class PartSlot
{
public:
    template<typename Part>
    static PartSlot of(std::function<std::shared_ptr<Part>(const Record &)> get)
    {
        PartSlot slot;
        slot.m_beforeRow = [get](ResultRowReader &context, const Record &stored,
                               const Record &edited) -> std::function<void()> {
            const std::shared_ptr<Part> storedPart = get(stored);
            const std::shared_ptr<Part> editedPart = get(edited);
            if (ModelCompareUtil::equalRecordsDeep(storedPart, editedPart))
                return {};
            if (editedPart && storedPart && editedPart->getId()
                && editedPart->getId() == storedPart->getId()) {
                OwnedPartWriter::update(context, *storedPart, *editedPart);
                return {};
            }
            // Gained, lost or replaced by another part: the new one is written now so
            // that the row can refer to it, the old one once the row no longer does.
            if (editedPart)
                OwnedPartWriter::insert(context, editedPart);
            if (!storedPart)
                return {};
            return [&context, storedPart] { OwnedPartWriter::remove(context, *storedPart); };
        };
        slot.m_insert = [get](ResultRowReader &context, const Record &record) {
            if (const std::shared_ptr<Part> part = get(record))
                OwnedPartWriter::insert(context, part);
        };
        slot.m_remove = [get](ResultRowReader &context, const Record &record) {
            if (const std::shared_ptr<Part> part = get(record))
                OwnedPartWriter::remove(context, *part);
        };
        slot.m_fill = [get](ResultRowReader &context, const Record &record) {
            if (const std::shared_ptr<Part> part = get(record))
                OwnedPartWriter::fill(context, *part);
        };
        slot.m_fillFrom = [get](StoredPartTables &tables, const Record &record) {
            if (const std::shared_ptr<Part> part = get(record))
                tables.fill(*part);
        };
        return slot;
    }

    // Writes what must precede the row update; returns the delete that must follow it.
    std::function<void()> beforeRow(
        ResultRowReader &context, const Record &stored, const Record &edited) const
    {
        return m_beforeRow(context, stored, edited);
    }
    void insert(ResultRowReader &context, const Record &record) const { m_insert(context, record); }
    void remove(ResultRowReader &context, const Record &record) const { m_remove(context, record); }
    void fill(ResultRowReader &context, const Record &record) const { m_fill(context, record); }
    // As fill, from tables read once for many records.
    void fillFrom(StoredPartTables &tables, const Record &record) const
    {
        m_fillFrom(tables, record);
    }

private:
    std::function<std::function<void()>(ResultRowReader &, const Record &, const Record &)>
        m_beforeRow;
    std::function<void(ResultRowReader &, const Record &)> m_insert;
    std::function<void(ResultRowReader &, const Record &)> m_remove;
    std::function<void(ResultRowReader &, const Record &)> m_fill;
    std::function<void(StoredPartTables &, const Record &)> m_fillFrom;
};

// One child collection of a record: how to get and set the list, the children's
// matching key, the owner id a new child takes, and the member that writes them.
template<typename Record>
class ChildSlot
{
public:
    template<typename Child, typename ChildDao>
    struct Config
    {
        const ChildDao &dao;
        std::function<RecordList<Child>(const Record &)> getList;
        std::function<void(Record &, RecordList<Child>)> setList;
        std::function<std::optional<int32_t>(const Child &)> key;
        // Optional: a child's owner id and its setter (absent for children that keep
        // no owner id field of their own).
        std::function<std::optional<int32_t>(const Child &)> ownerId = {};
        std::function<void(Child &, std::optional<int32_t>)> setOwnerId = {};
        // Optional: the member's condition that selects the children of one parent
        // (" WHERE owner = ? ... ORDER BY ..."), when not its OWNER_CONDITION.
        const char *condition = nullptr;
    };

    template<typename Child, typename ChildDao>
    static ChildSlot of(Config<Child, ChildDao> config)
    {
        ChildSlot slot;
        slot.m_removeVanished = [config](ResultRowReader &context, const Record *stored,
                                    const Record &edited, ParentId parent) {
            removeVanished<Child>(context, stored ? config.getList(*stored) : nullptr,
                config.getList(edited), parent, config);
        };
        slot.m_saveKeptAndNew = [config](ResultRowReader &context, const Record *stored,
                                    const Record &edited, ParentId parent) {
            saveKeptAndNew<Child>(context, stored ? config.getList(*stored) : nullptr,
                config.getList(edited), parent, config);
        };
        slot.m_removeAll
            = [config](ResultRowReader &context, const Record &record, ParentId parent) {
                  if (const RecordList<Child> list = config.getList(record)) {
                      for (const std::shared_ptr<Child> &child : *list)
                          config.dao.saveChild(context, parent, child, nullptr);
                  }
              };
        slot.m_load = [config](ResultRowReader &context, Record &record, ParentId parent,
                          const RecordRegistry *registry) {
            loadOne(context, record, parent, registry, config);
        };
        // Only records with an id have children to list.
        if constexpr (requires(const Record &record) { record.getId(); }) {
            slot.m_loadAll = [config](ResultRowReader &context, StoredPartTables &tables,
                                 const std::vector<std::shared_ptr<Record>> &records,
                                 const RecordRegistry *registry) {
                loadAllOf<Child>(context, tables, records, registry, config);
            };
        }
        return slot;
    }

    // Both passes of the pairing, for this collection alone.
    void sync(
        ResultRowReader &context, const Record *stored, const Record &edited, ParentId parent) const
    {
        removeVanished(context, stored, edited, parent);
        saveKeptAndNew(context, stored, edited, parent);
    }
    // The first pass: deletes the stored children that the edited collection no
    // longer holds.
    void removeVanished(
        ResultRowReader &context, const Record *stored, const Record &edited, ParentId parent) const
    {
        m_removeVanished(context, stored, edited, parent);
    }
    // The second pass: saves every edited child with its stored match, or as new.
    void saveKeptAndNew(
        ResultRowReader &context, const Record *stored, const Record &edited, ParentId parent) const
    {
        m_saveKeptAndNew(context, stored, edited, parent);
    }
    void removeAll(ResultRowReader &context, const Record &record, ParentId parent) const
    {
        m_removeAll(context, record, parent);
    }
    // Lists the children stored under `parent`, fills them (see fill()), and sets
    // the list on the record when it is not empty.
    void load(ResultRowReader &context, Record &record, ParentId parent,
        const RecordRegistry *registry = nullptr) const
    {
        m_load(context, record, parent, registry);
    }
    // As load for each record (its id is the parent id), reading the child table
    // once and handing each record the children stored under its id.
    void loadAll(ResultRowReader &context, StoredPartTables &tables,
        const std::vector<std::shared_ptr<Record>> &records,
        const RecordRegistry *registry = nullptr) const
    {
        m_loadAll(context, tables, records, registry);
    }

private:
    // The whole child table in one statement, for the children of every parent at
    // once: the member's per-parent condition " WHERE <owner> = ?<more> ORDER BY
    // <order>" becomes "SELECT <owner>, <columns> ... WHERE <owner> IS NOT
    // NULL<more> ORDER BY ...". Where <order> is one column (the table's key),
    // the rows come in that order for all parents at once: one pass over the
    // table instead of a walk of the owner index with a table lookup per row;
    // they are grouped by owner afterwards. Otherwise they come ordered by
    // <owner>, <order>, each parent's children together.
    struct AllOwnersQuery
    {
        QString text;
        bool ownerOrdered = false;
    };
    static std::optional<AllOwnersQuery> allOwnersQuery(const char *select, const char *condition)
    {
        const QString columns = QLatin1String(select);
        const QString text = QLatin1String(condition);
        static const QLatin1String SELECT("SELECT "), WHERE(" WHERE "), EQUALS(" = ?"),
            ORDER(" ORDER BY ");
        const qsizetype equals = text.indexOf(EQUALS);
        const qsizetype order = text.lastIndexOf(ORDER);
        if (!columns.startsWith(SELECT) || !text.startsWith(WHERE) || equals < 0 || order < equals)
            return std::nullopt;
        const QString owner = text.mid(WHERE.size(), equals - WHERE.size());
        const QString more = text.mid(equals + EQUALS.size(), order - equals - EQUALS.size());
        if (owner.contains(QLatin1Char(' ')) || more.contains(QLatin1Char('?')))
            return std::nullopt;
        const QString within = text.mid(order + ORDER.size()).trimmed();
        const QString head = SELECT + owner + QLatin1String(", ") + columns.mid(SELECT.size())
            + WHERE + owner + QLatin1String(" IS NOT NULL") + more + ORDER;
        if (!within.isEmpty() && !within.contains(QLatin1Char(' '))
            && !within.contains(QLatin1Char(',')))
            return AllOwnersQuery { head + within, false };
        return AllOwnersQuery { head + owner + QLatin1String(", ") + within, true };
    }

    // Reads the child table once and hands each record the children stored under
    // its id, in lists of their exact size. The children's references and parts
    // are filled as they are read; their own children afterwards, again one
    // statement per table.
    template<typename Child, typename ChildDao>
    static void loadAllOf(ResultRowReader &context, StoredPartTables &tables,
        const std::vector<std::shared_ptr<Record>> &records, const RecordRegistry *registry,
        const Config<Child, ChildDao> &config)
    {
        const std::optional<AllOwnersQuery> sql = allOwnersQuery(
            ChildDao::SELECT_SQL, config.condition ? config.condition : ChildDao::OWNER_CONDITION);
        if (!sql) {
            for (const std::shared_ptr<Record> &record : records) {
                if (record->getId())
                    loadOne(context, *record, record->getId(), registry, config);
            }
            return;
        }
        // The parents by id, for finding each row's parent.
        std::vector<std::pair<int32_t, Record *>> parents;
        parents.reserve(records.size());
        for (const std::shared_ptr<Record> &record : records) {
            if (record->getId())
                parents.emplace_back(*record->getId(), record.get());
        }
        std::stable_sort(parents.begin(), parents.end(),
            [](const auto &a, const auto &b) { return a.first < b.first; });

        const bool nested = !ChildDao::children().empty();
        std::vector<std::shared_ptr<Child>> withChildren;
        // Each listed child with the position in `parents` of its parent.
        std::vector<std::pair<std::size_t, std::shared_ptr<Child>>> listed;
        // In owner order the next parent lies at or after the last one found.
        auto searchFrom = parents.begin();
        std::optional<int32_t> parentId;
        std::optional<std::size_t> position;
        BulkRowReader rows(context, sql->text, {}, 1);
        while (rows.next()) {
            const int32_t id = *rows.leadingInteger(0);
            if (id != parentId) {
                parentId = id;
                const auto found = std::lower_bound(
                    sql->ownerOrdered ? searchFrom : parents.begin(), parents.end(), id,
                    [](const auto &entry, int32_t value) { return entry.first < value; });
                if (sql->ownerOrdered)
                    searchFrom = found;
                position = found != parents.end() && found->first == id
                    ? std::optional<std::size_t>(std::size_t(found - parents.begin()))
                    : std::nullopt;
            }
            if (!position)
                continue;
            std::shared_ptr<Child> child = ChildDao::fromRow(rows.row());
            config.dao.fillOwn(tables, *child, registry);
            if (nested)
                withChildren.push_back(child);
            listed.emplace_back(*position, std::move(child));
        }
        handOver(listed, parents, config);
        if (!withChildren.empty())
            config.dao.fillChildren(context, tables, withChildren, registry);
    }

    // Gives each parent its listed children, in the order they were listed, in a
    // list of their exact size.
    template<typename Child, typename ChildDao>
    static void handOver(std::vector<std::pair<std::size_t, std::shared_ptr<Child>>> &listed,
        const std::vector<std::pair<int32_t, Record *>> &parents,
        const Config<Child, ChildDao> &config)
    {
        // Where each parent's children start, by counting.
        std::vector<std::size_t> start(parents.size() + 1, 0);
        for (const auto &[position, child] : listed)
            ++start[position + 1];
        for (std::size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        std::vector<std::shared_ptr<Child>> grouped(listed.size());
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (auto &[position, child] : listed)
            grouped[next[position]++] = std::move(child);
        listed.clear();
        for (std::size_t i = 0; i < parents.size(); ++i) {
            if (start[i + 1] == start[i])
                continue;
            const auto first = grouped.begin() + std::ptrdiff_t(start[i]);
            const auto last = grouped.begin() + std::ptrdiff_t(start[i + 1]);
            config.setList(*parents[i].second,
                std::make_shared<std::vector<std::shared_ptr<Child>>>(
                    std::make_move_iterator(first), std::make_move_iterator(last)));
        }
    }

    template<typename Child, typename ChildDao>
    static void loadOne(ResultRowReader &context, Record &record, ParentId parent,
        const RecordRegistry *registry, const Config<Child, ChildDao> &config)
    {
        RecordList<Child> list = config.dao.listWhere(
            context, config.condition ? config.condition : ChildDao::OWNER_CONDITION, parent);
        if (!list || list->empty())
            return;
        for (const std::shared_ptr<Child> &child : *list)
            config.dao.fill(context, *child, registry);
        config.setList(record, std::move(list));
    }

    template<typename Child, typename ChildDao>
    static bool sameKey(const Config<Child, ChildDao> &config, const Child &a, const Child &b)
    {
        return ModelCompareUtil::samePresentInteger(config.key(a), config.key(b));
    }

    template<typename Child, typename ChildDao>
    static void removeVanished(ResultRowReader &context, const RecordList<Child> &stored,
        const RecordList<Child> &edited, ParentId parent, const Config<Child, ChildDao> &config)
    {
        if (stored && edited) {
            for (const std::shared_ptr<Child> &storedChild : *stored) {
                bool kept = false;
                for (const std::shared_ptr<Child> &editedChild : *edited) {
                    if (sameKey(config, *storedChild, *editedChild)) {
                        kept = true;
                        break;
                    }
                }
                if (!kept)
                    config.dao.saveChild(context, parent, storedChild, nullptr);
            }
        } else if (stored) {
            for (const std::shared_ptr<Child> &storedChild : *stored)
                config.dao.saveChild(context, parent, storedChild, nullptr);
        }
    }

    template<typename Child, typename ChildDao>
    static void saveKeptAndNew(ResultRowReader &context, const RecordList<Child> &stored,
        const RecordList<Child> &edited, ParentId parent, const Config<Child, ChildDao> &config)
    {
        if (!edited)
            return;
        for (const std::shared_ptr<Child> &editedChild : *edited) {
            std::shared_ptr<Child> match;
            if (stored) {
                for (const std::shared_ptr<Child> &storedChild : *stored) {
                    if (sameKey(config, *storedChild, *editedChild)) {
                        match = storedChild;
                        break;
                    }
                }
            }
            if (!match && config.setOwnerId && parent && !config.ownerId(*editedChild)) {
                config.setOwnerId(*editedChild, parent);
                AssignedIdLog::record([editedChild, setOwnerId = config.setOwnerId] {
                    setOwnerId(*editedChild, std::nullopt);
                });
            }
            config.dao.saveChild(context, parent, match, editedChild);
        }
    }

    std::function<void(ResultRowReader &, const Record *, const Record &, ParentId)>
        m_removeVanished;
    std::function<void(ResultRowReader &, const Record *, const Record &, ParentId)>
        m_saveKeptAndNew;
    std::function<void(ResultRowReader &, const Record &, ParentId)> m_removeAll;
    std::function<void(ResultRowReader &, Record &, ParentId, const RecordRegistry *)> m_load;
    std::function<void(ResultRowReader &, StoredPartTables &,
        const std::vector<std::shared_ptr<Record>> &, const RecordRegistry *)>
        m_loadAll;
};

template<typename Derived, typename Record>
class RecordChangeDao
{
public:
    using RecordPtr = std::shared_ptr<Record>;

    // User-provided, so that members can be const objects without initialisers
    // (the shared instances of ChangeDaoConstants).
    RecordChangeDao() { }

    // Deletes the record's own row; returns the update count.
    int deleteRow(ResultRowReader &context, const Record &record) const
    {
        return deleteRowUnder(context, record, std::nullopt);
    }

    // Deletes the record with everything it owns: children, row, parts.
    void remove(ResultRowReader &context, const Record &record) const
    {
        removeUnder(context, record, std::nullopt);
    }

    // Writes the difference between the stored and the edited record (see above).
    void save(ResultRowReader &context, const RecordPtr &stored, const RecordPtr &edited) const
    {
        saveChild(context, std::nullopt, stored, edited);
    }

    // All records, or those of one owner when `ownerId` is given; part references
    // are stubs carrying only their id, child collections are not read.
    RecordList<Record> list(ResultRowReader &context, std::optional<int32_t> ownerId) const
    {
        return listWhere(context, Derived::OWNER_CONDITION, ownerId);
    }

    // As list, with another of the member's conditions for the owner.
    RecordList<Record> listWhere(
        ResultRowReader &context, const char *condition, std::optional<int32_t> ownerId) const
    {
        QString sql = QString::fromLatin1(Derived::SELECT_SQL);
        BoundValues values;
        if (ownerId) {
            sql += QLatin1String(condition);
            values.add(ownerId);
        }
        RecordList<Record> records = makeRecordList<Record>();
        for (const StoredRow &row : ChangeSql::query(context, sql, values))
            records->push_back(Derived::fromRow(row));
        return records;
    }

    // All records as list(context, nullopt) gives them, read through the native
    // reader (the start-up listing).
    RecordList<Record> listBulk(ResultRowReader &context) const
    {
        auto records = std::make_shared<std::vector<RecordPtr>>();
        BulkRowReader rows(context, QString::fromLatin1(Derived::SELECT_SQL));
        while (rows.next())
            records->push_back(Derived::fromRow(rows.row()));
        records->shrink_to_fit();
        return records;
    }

    // Writes a new row; with a generated key, sets it as the record's id.
    void insert(ResultRowReader &context, Record &record) const
    {
        insertUnder(context, record, std::nullopt);
    }

    // Rewrites the record's row; returns the update count.
    int update(ResultRowReader &context, const Record &record) const
    {
        return updateUnder(context, record, std::nullopt);
    }

    // Completes a listed record: resolves its references through the registry when
    // one is given, reads its parts' rows and its child collections.
    void fill(
        ResultRowReader &context, Record &record, const RecordRegistry *registry = nullptr) const
    {
        if (registry) {
            for (const ReferenceSlot<Record> &reference : Derived::references())
                reference.resolve(record, *registry);
        }
        for (const PartSlot<Record> &part : Derived::parts())
            part.fill(context, record);
        for (const ChildSlot<Record> &child : Derived::children())
            child.load(context, record, record.getId(), registry);
    }

    // All records, each filled as fill fills it, reading every child and part
    // table once however many records there are (the start-up listing).
    RecordList<Record> listFilled(
        ResultRowReader &context, const RecordRegistry *registry = nullptr) const
    {
        StoredPartTables tables(context);
        return listFilled(context, tables, registry);
    }
    // As listFilled, with part tables that several listings share.
    RecordList<Record> listFilled(ResultRowReader &context, StoredPartTables &tables,
        const RecordRegistry *registry = nullptr) const
    {
        RecordList<Record> records = listBulk(context);
        fillAll(context, tables, *records, registry);
        return records;
    }

    // As fill for each of the records, from tables read once.
    void fillAll(ResultRowReader &context, StoredPartTables &tables,
        const std::vector<RecordPtr> &records, const RecordRegistry *registry = nullptr) const
    {
        for (const RecordPtr &record : records)
            fillOwn(tables, *record, registry);
        fillChildren(context, tables, records, registry);
    }
    // The record's references (through the registry, when given) and its parts.
    void fillOwn(StoredPartTables &tables, Record &record, const RecordRegistry *registry) const
    {
        if (registry) {
            for (const ReferenceSlot<Record> &reference : Derived::references())
                reference.resolve(record, *registry);
        }
        for (const PartSlot<Record> &part : Derived::parts())
            part.fillFrom(tables, record);
    }
    // The child collections of all the records, one statement per child table.
    void fillChildren(ResultRowReader &context, StoredPartTables &tables,
        const std::vector<RecordPtr> &records, const RecordRegistry *registry) const
    {
        for (const ChildSlot<Record> &child : Derived::children())
            child.loadAll(context, tables, records, registry);
    }

    // The entry point of the child pairing: `parent` is the id of the record whose
    // collection holds the child.
    void saveChild(ResultRowReader &context, ParentId parent, const RecordPtr &stored,
        const RecordPtr &edited) const
    {
        AssignedIdLog::Scope scope;
        debug("save");
        if (stored && !edited) {
            removeUnder(context, *stored, parent);
        } else if (!stored && edited) {
            for (const PartSlot<Record> &part : Derived::parts())
                part.insert(context, *edited);
            insertUnder(context, *edited, parent, edited);
            syncChildren(context, nullptr, *edited);
        } else if (stored && edited) {
            if (!edited->deepEquals(stored.get()))
                updateChanged(context, *stored, *edited, parent);
            syncChildren(context, stored.get(), *edited);
        }
        debug("save done");
    }

    // Defaults a member may hide.
    static BoundValues keyValues(const Record &record, ParentId)
    {
        return BoundValues().add(record.getId());
    }
    static const std::vector<ReferenceSlot<Record>> &references()
    {
        static const std::vector<ReferenceSlot<Record>> none;
        return none;
    }
    static const std::vector<PartSlot<Record>> &parts()
    {
        static const std::vector<PartSlot<Record>> none;
        return none;
    }
    static const std::vector<ChildSlot<Record>> &children()
    {
        static const std::vector<ChildSlot<Record>> none;
        return none;
    }

protected:
    int deleteRowUnder(ResultRowReader &context, const Record &record, ParentId parent) const
    {
        debug("delete", &record);
        return ChangeSql::execute(
            context, QString::fromLatin1(Derived::DELETE_SQL), Derived::keyValues(record, parent));
    }

    // A later collection may refer to the children of an earlier one (an entry's
    // measures to its link records), so children are deleted from the last
    // collection to the first, before any is written, and written from the first
    // collection to the last.
    static void syncChildren(ResultRowReader &context, const Record *stored, const Record &edited)
    {
        const std::vector<ChildSlot<Record>> &children = Derived::children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            child->removeVanished(context, stored, edited, edited.getId());
        for (const ChildSlot<Record> &child : children)
            child.saveKeptAndNew(context, stored, edited, edited.getId());
    }

    void removeUnder(ResultRowReader &context, const Record &record, ParentId parent) const
    {
        const std::vector<ChildSlot<Record>> &children = Derived::children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            child->removeAll(context, record, record.getId());
        deleteRowUnder(context, record, parent);
        for (const PartSlot<Record> &part : Derived::parts())
            part.remove(context, record);
    }

    int updateUnder(ResultRowReader &context, const Record &record, ParentId parent) const
    {
        return updateWith(context, record, Derived::updateValues(record, parent));
    }

    // `owner`, when given, holds `record`: the id log keeps it alive, so that the id
    // can be taken back even from a record that its caller let go before the
    // unit of work ended. Without it the caller keeps the record until then.
    void insertUnder(ResultRowReader &context, Record &record, ParentId parent,
        const RecordPtr &owner = nullptr) const
    {
        debug("insert", &record);
        const QString sql = QString::fromLatin1(Derived::INSERT_SQL);
        const BoundValues values = Derived::insertValues(record, parent);
        if constexpr (Derived::GENERATED_KEY) {
            const std::optional<int32_t> previous = record.getId();
            record.setId(ChangeSql::insert(context, sql, values));
            if (owner)
                AssignedIdLog::recordId(owner, previous);
            else
                AssignedIdLog::record([&record, previous] { record.setId(previous); });
        } else {
            ChangeSql::execute(context, sql, values);
        }
    }

private:
    void updateChanged(
        ResultRowReader &context, const Record &stored, Record &edited, ParentId parent) const
    {
        std::vector<std::function<void()>> afterRow;
        for (const PartSlot<Record> &part : Derived::parts()) {
            if (std::function<void()> later = part.beforeRow(context, stored, edited))
                afterRow.push_back(std::move(later));
        }
        const BoundValues values = Derived::updateValues(edited, parent);
        if (!sameStoredValues(stored, parent, values))
            RowCount::requireUpdated(updateWith(context, edited, values), edited.toString(),
                QString::fromLatin1(Derived::UPDATE_SQL));
        for (const std::function<void()> &later : afterRow)
            later();
    }

    int updateWith(ResultRowReader &context, const Record &record, const BoundValues &values) const
    {
        debug("update", &record);
        return ChangeSql::execute(context, QString::fromLatin1(Derived::UPDATE_SQL), values);
    }

    // Whether the stored row already holds `values`. A stored record that lacks a
    // required value (written so by another program) differs from every edit.
    static bool sameStoredValues(const Record &stored, ParentId parent, const BoundValues &values)
    {
        try {
            return Derived::updateValues(stored, parent) == values;
        } catch (const platform::NullValueError &) {
            return false;
        }
    }

    // The record's text form is long and costly: it is built only when debug
    // logging is on.
    static void debug(const char *what, const Record *record = nullptr)
    {
        static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger(Derived::LOGGER_NAME);
        if (!logger->isDebugEnabled())
            return;
        if (record)
            LOG4CXX_DEBUG(logger, what << ' ' << record->toString().toStdString());
        else
            LOG4CXX_DEBUG(logger, what);
    }
};

} // namespace quillmere
