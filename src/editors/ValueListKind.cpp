/*
 * Describes each editable list as a table entry whose functions hide the record class behind plain
 * object pointers. The kindOf template builds an entry from a DAO, a registry getter and a
 * registry update function, and byCode and byClass search the resulting static tables. The store
 * method uses an entry's functions to write a change: it deletes, inserts and commits on one
 * connection and only then informs the registry. Callers may keep pointers and references to
 * entries, since the tables live until the program ends and are not changed.
 */
#include "editors/ValueListKind.h"

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "core/UnitOfWork.h"
#include "model/AppConstants.h"
#include "platform/base/Errors.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"

#include <algorithm>
#include <type_traits>

namespace quillmere {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = platform::logger("quillmere.editors.ValueListKind");
    return instance;
}

// SQLite's extended code of a foreign key that a statement would break.
constexpr int FOREIGN_KEY_FAILED = 787;

// Recovers the record class from a plain object pointer. A null element or one of another class
// throws, so it does not reach a DAO.
template<typename T>
std::shared_ptr<T> as(const platform::ObjectPtr &element)
{
    auto record = std::dynamic_pointer_cast<T>(element);
    if (!record)
        throw platform::WrongTypeError(
            QStringLiteral("A row of another list was handed to this list"));
    return record;
}

template<typename T>
RecordRegistry::Records<T> recordsOf(const platform::ElementList &elements)
{
    RecordRegistry::Records<T> records;
    records.reserve(elements.size());
    for (const auto &element : elements)
        records.push_back(as<T>(element));
    return records;
}

// Copies the pointers into a new list, so a caller may add and remove elements without altering
// the registry's list. A null list gives an empty result.
template<typename T>
platform::ElementList elementsOf(const RecordRegistry::ListView<T> &list)
{
    platform::ElementList elements;
    if (list)
        elements.assign(list->begin(), list->end());
    return elements;
}

// T is normally deduced from the registry getter. The type_identity_t keeps apply out of that
// deduction, so a member function, a free function or nullptr can each convert to std::function.
// When the getter is nullptr there is nothing to deduce from, and T must be written out, as for
// LookupGroupMember.
template<typename T, typename Dao>
ValueListKind kindOf(int code, int maxLength, const char *title, const char *prompt,
    const Dao RecordDaoConstants::*dao, RecordRegistry::ListView<T> (RecordRegistry::*list)() const,
    std::type_identity_t<std::function<void(
        RecordRegistry &, const RecordRegistry::Records<T> &, const RecordRegistry::Records<T> &)>>
        apply)
{
    // The braces follow the field order of ValueListKind, and the six functions start empty.
    // Without a getter or an update function, rows or apply stays empty, so callers test them
    // before use; the other four are filled for each kind.
    ValueListKind kind { code, typeid(T), maxLength, title, prompt, {}, {}, {}, {}, {}, {} };
    if (list)
        kind.rows
            = [list](const RecordRegistry &registry) { return elementsOf((registry.*list)()); };
    // Unlike as, this gives an empty string for a foreign element, because it serves display and
    // comparison.
    kind.name = [](const platform::ObjectPtr &element) {
        const auto record = std::dynamic_pointer_cast<T>(element);
        return record ? record->getName().value_or(QString()) : QString();
    };
    kind.makeRow = [](const QString &name) -> platform::ObjectPtr {
        auto record = std::make_shared<T>();
        record->setName(name);
        return record;
    };
    // Only the member pointer is captured; the DAO itself is fetched when the function runs, not
    // when the table is built.
    kind.insert = [dao](ResultRowReader &connection, const platform::ObjectPtr &row) {
        (RecordDaoConstants::get().*dao).insert(connection, *as<T>(row));
    };
    kind.remove = [dao](ResultRowReader &connection, const platform::ObjectPtr &row) {
        (RecordDaoConstants::get().*dao).remove(connection, *as<T>(row));
    };
    if (apply)
        kind.apply = [apply](RecordRegistry &registry, const platform::ElementList &added,
                         const platform::ElementList &removed) {
            // The order is added, then removed, the reverse of the parameters of store. Both lists
            // have the same type, so the compiler would not notice a swap.
            apply(registry, recordsOf<T>(added), recordsOf<T>(removed));
        };
    return kind;
}

// Adapts a registry method that takes three lists to the two that apply provides; the middle one
// is passed empty.
void applyLinkedValues(RecordRegistry &registry,
    const RecordRegistry::Records<FlaggedLookupF> &added,
    const RecordRegistry::Records<FlaggedLookupF> &removed)
{
    registry.applyFlaggedLookupFChanges(added, {}, removed);
}

} // namespace

const std::vector<ValueListKind> &ValueListKind::valueLists()
{
    using R = RecordRegistry;
    using D = RecordDaoConstants;
    // Built once, on the first call. The numbers in each entry are its code and its longest name:
    // the first list has code 1 and takes names of up to 50 characters.
    static const std::vector<ValueListKind> table {
        kindOf(1, 50, AppConstants::VALUE_LIST_TITLE_1, AppConstants::VALUE_LIST_PROMPT_1,
            &D::FLAGGED_LOOKUP_A_DAO, &R::getFlaggedLookupAList, &R::applyFlaggedLookupAChanges),
        kindOf(2, 50, AppConstants::VALUE_LIST_TITLE_2, AppConstants::VALUE_LIST_PROMPT_2,
            &D::FLAGGED_LOOKUP_B_DAO, &R::getFlaggedLookupBList, &R::applyFlaggedLookupBChanges),
        kindOf(3, 40, AppConstants::VALUE_LIST_TITLE_3, AppConstants::VALUE_LIST_PROMPT_3,
            &D::FLAGGED_LOOKUP_C_DAO, &R::getFlaggedLookupCList, &R::applyFlaggedLookupCChanges),
        kindOf(4, 40, AppConstants::VALUE_LIST_TITLE_4, AppConstants::VALUE_LIST_PROMPT_4,
            &D::FLAGGED_LOOKUP_D_DAO, &R::getFlaggedLookupDList, &R::applyFlaggedLookupDChanges),
        kindOf(5, 40, AppConstants::VALUE_LIST_TITLE_5, AppConstants::VALUE_LIST_PROMPT_5,
            &D::FLAGGED_LOOKUP_E_DAO, &R::getFlaggedLookupEList, &R::applyFlaggedLookupEChanges),
        kindOf(6, 60, AppConstants::VALUE_LIST_TITLE_6, AppConstants::VALUE_LIST_PROMPT_6,
            &D::CODED_FLAGGED_LOOKUP_DAO, &R::getCodedFlaggedLookupList,
            &R::applyCodedFlaggedLookupChanges),
        kindOf(7, 40, AppConstants::VALUE_LIST_TITLE_7, AppConstants::VALUE_LIST_PROMPT_7,
            &D::NAMED_ITEM_DAO_A, &R::getSimpleLookupAList, &R::applySimpleLookupAChanges),
        kindOf(8, 60, AppConstants::VALUE_LIST_TITLE_8, AppConstants::VALUE_LIST_TITLE_8,
            &D::NAMED_ITEM_DAO_B, &R::getSimpleLookupBList, &R::applySimpleLookupBChanges),
        kindOf(9, 20, AppConstants::VALUE_LIST_TITLE_9, AppConstants::VALUE_LIST_PROMPT_9,
            &D::LOOKUP_GROUP_DAO, &R::getLookupGroupList, &R::applyLookupGroupChanges),
    };
    return table;
}

// The kinds with code 0 are not in this table, so asking for 0 gives null.
const ValueListKind *ValueListKind::byCode(int code)
{
    const auto &table = valueLists();
    const auto found = std::find_if(table.begin(), table.end(),
        [code](const ValueListKind &kind) { return kind.code == code; });
    return found == table.end() ? nullptr : &*found;
}

const ValueListKind *ValueListKind::byClass(std::type_index type)
{
    using R = RecordRegistry;
    using D = RecordDaoConstants;
    // Classes that are edited by name like the value lists but are not one of them.
    static const std::vector<ValueListKind> others {
        kindOf(0, AppConstants::LINKED_VALUES_MAX_LENGTH, AppConstants::LINKED_VALUES_TITLE,
            AppConstants::LINKED_VALUES_ADD_PROMPT, &D::FLAGGED_LOOKUP_F_DAO,
            &R::getFlaggedLookupFList, &applyLinkedValues),
        kindOf<LookupGroupMember>(0, 20, AppConstants::VALUE_LIST_MEMBERS_TITLE,
            AppConstants::VALUE_LIST_MEMBERS_PROMPT, &D::LOOKUP_GROUP_MEMBER_DAO, nullptr, nullptr),
    };
    // Both tables are static, so the address returned stays valid. The value lists are searched
    // first.
    for (const auto *table : { &valueLists(), &others })
        for (const ValueListKind &kind : *table)
            if (kind.type == type)
                return &kind;
    return nullptr;
}

QString ValueListKind::failureMessage(const std::exception &error)
{
    const auto *sqlError = dynamic_cast<const platform::SqlError *>(&error);
    // Both conditions are needed: other database errors, and exceptions of other types, fall
    // through to the general message with the error's own text.
    if (sqlError && sqlError->nativeCode() == FOREIGN_KEY_FAILED)
        return AppConstants::translated(AppConstants::VALUE_LIST_IN_USE);
    return AppConstants::translated(AppConstants::VALUE_LIST_FAILED)
        .arg(QString::fromUtf8(error.what()));
}

// The kind's own insert and remove functions do the writing, so the rows must be of its record
// class.
bool ValueListKind::store(QWidget *parent, const platform::ElementList &removed,
    const platform::ElementList &added, const std::function<void(RecordRegistry &)> &announce) const
{
    // Nothing to do counts as success, and neither the database nor the registry is touched.
    if (removed.empty() && added.empty())
        return true;
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return false;
    try {
        const auto connection = activator->getDataAccessHandle()->openConnection();
        // Declared after the connection and therefore destroyed before it. An exception on the way
        // to commit leaves the block with the unit uncommitted.
        UnitOfWork unit(*connection);
        // Deletes go first, so when the user removes a name and enters it again, the old row is
        // gone before its replacement is inserted.
        for (const auto &row : removed)
            remove(*connection, row);
        for (const auto &row : added)
            insert(*connection, row);
        unit.commit();
    } catch (const std::exception &error) {
        LOG4CXX_WARN(log(), "Storing the list " << code << " failed: " << error.what());
        platform::DialogService::instance().openError(
            parent, AppConstants::translated(title), failureMessage(error));
        return false;
    }
    // Reached only after a successful commit, so the registry does not hear of rows the database
    // refused. A given announce replaces apply altogether; a kind with neither stores its rows
    // silently.
    if (announce)
        announce(*activator->getRecordRegistry());
    else if (apply)
        apply(*activator->getRecordRegistry(), added, removed);
    return true;
}

} // namespace quillmere
