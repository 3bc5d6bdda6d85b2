/*
 * Keeps the program's records in memory and tells listeners about changes through the event admin.
 * Plain classes go through the shared table templates, while grouped classes, classes with
 * references and those held outside a table have their own steps on top of RegistryIndexing.
 * Loaders check the list, swap references for held instances, build the indexes and send nothing;
 * the other operations check, change the collections and publish last. Loading order matters:
 * FlaggedLookupC and FlaggedLookupD come before DetailProfileRecord, LookupGroup and
 * LookupGroupMember before CompositeRecord, and CompositeRecord before EntryRecord.
 */
#include "core/RecordRegistry.h"

#include "core/RegistryIndexing.h"
#include "model/CodedFlaggedLookup.h"
#include "model/CompositeRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupA.h"
#include "model/FlaggedLookupB.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/FlaggedLookupE.h"
#include "model/FlaggedLookupF.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/SimpleLookupA.h"
#include "model/SimpleLookupB.h"
#include "model/TextDetailsRecord.h"
#include "model/TextProfileRecord.h"
#include "platform/base/EventAdmin.h"
#include "platform/base/Logger.h"

#include <log4cxx/logger.h>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    // The static is set up on the first call, so the logger does not depend on the order in which
    // globals are initialised, and the reference returned stays valid for later calls.
    static const auto logger = platform::logger("quillmere.RecordRegistry");
    return logger;
}

// The held record that a loaded record's reference names, or nullptr (with a
// warning) when the reference has no id or names a record that is not held.
template<typename R>
std::shared_ptr<R> resolved(const std::shared_ptr<R> &reference, const RecordIdMap<R> &held,
    const char *ownerClass, int32_t ownerId, const char *field, bool required)
{
    // An absent reference yields nullptr either way; `required` only decides whether that is worth
    // a warning.
    if (!reference) {
        if (required)
            LOG4CXX_WARN(log(), ownerClass << " " << ownerId << " has no " << field);
        return nullptr;
    }
    // Only the id of the loaded reference is used. If a record arrives with its own object for id
    // 7 and the map holds another object under 7, the held one is returned, so records naming 7
    // come to share one instance. Callers pass the result straight to a setter, so nullptr clears
    // the link.
    const std::optional<int32_t> id = reference->getId();
    if (id) {
        const auto found = held.find(*id);
        if (found != held.end())
            return found->second;
        LOG4CXX_WARN(log(),
            ownerClass << " " << ownerId << ": the " << field << " " << *id
                       << " is not held; the reference is dropped");
    } else {
        LOG4CXX_WARN(log(),
            ownerClass << " " << ownerId << ": the " << field
                       << " has no id; the reference is dropped");
    }
    return nullptr;
}

// A loaded record without a group key stays listed and indexed by id, but in
// no group; it does not stop the load of the others.
void warnUngrouped(const std::vector<int32_t> &ids, const char *className)
{
    for (const int32_t id : ids)
        LOG4CXX_WARN(log(), className << " " << id << " has no group key and is left ungrouped");
}

// A composite record is grouped by the id of its group member.
std::optional<int32_t> groupKeyOf(const CompositeRecord &record)
{
    // A missing member and a member without an id give the same empty key, so callers need only
    // one test.
    const auto &member = record.getGroupMember();
    return member ? member->getId() : std::nullopt;
}

} // namespace

// The index holders are created here because the add, remove and apply operations dereference them
// without a null check, and they may run before any load. The table lists get their empty start
// from the defaults in Table. The event admin is kept by reference and must outlive the registry.
RecordRegistry::RecordRegistry(platform::EventAdmin &eventAdmin)
    : m_eventAdmin(eventAdmin)
    , m_lookupGroupList(makeRecordList<LookupGroup>())
    , m_lookupGroupIds(std::make_shared<LookupGroupIdIndex>())
    , m_lookupGroupMemberIds(std::make_shared<LookupGroupMemberIdIndex>())
    , m_lookupGroupMemberGroups(std::make_shared<LookupGroupMemberGroupIndex>())
    , m_compositeRecordGroups(std::make_shared<CompositeRecordGroupIndex>())
    , m_textProfileRecordGroups(std::make_shared<TextProfileRecordGroupIndex>())
{ }

RecordRegistry::~RecordRegistry()
{
    // Detail profile records may link to each other both ways; dropping their
    // links releases such pairs, which would otherwise keep each other alive.
    for (const auto &record : *m_detailProfileRecord.list)
        record->setFirstItems(nullptr);
}

// Loads a class that needs no reference resolving and no grouping. The check comes before
// indexTable touches the table, so a rejected list leaves the previous contents in place. These
// templates are defined in this source file, so they can be instantiated only from here.
template<typename T>
void RecordRegistry::loadTable(Table<T> &table, RecordList<T> list, const char *className)
{
    RegistryIndexing::requireLoadable(list, className);
    indexTable(table, std::move(list), className);
}

// Second half of a load, also called directly by loaders that have already checked the list and
// worked on its records; it makes no check itself. The list object is replaced while the id map
// stays the same object, so a list view fetched earlier still shows the old list, but a map
// reference fetched earlier shows the new contents.
template<typename T>
void RecordRegistry::indexTable(Table<T> &table, RecordList<T> list, const char *className)
{
    table.list = std::move(list);
    // `list` was moved from above and is now null, so both indexes must be built from table.list.
    table.positions.rebuild(*table.list);
    for (const int32_t id : RegistryIndexing::index(table.ids, *table.list))
        LOG4CXX_WARN(log(), className << " " << id << " is loaded twice; the later one is indexed");
}

// Bulk change of one lookup table. The event is sent even when both `added` and `removed` are
// empty, and it names only the topic, so handlers have to read the registry again to learn what
// changed.
template<typename T>
void RecordRegistry::applyTableChanges(Table<T> &table, const Records<T> &added,
    const Records<T> &removed, const char *className, const char *topic)
{
    RegistryIndexing::applyChanges(
        *table.list, table.ids, table.positions, added, removed, className);
    publish(topic);
}

// The event comes after the add, so a record refused by the check raises an exception before
// anything is announced.
template<typename T>
void RecordRegistry::addToTable(
    Table<T> &table, const std::shared_ptr<T> &record, const char *className, const char *topic)
{
    RegistryIndexing::add(*table.list, table.ids, table.positions, record, className);
    publishChange(topic, ACTION_ADDED, record);
}

// The result of the removal is not looked at, so the event goes out whether or not a record was
// held under the id.
template<typename T>
void RecordRegistry::removeFromTable(
    Table<T> &table, const std::shared_ptr<T> &record, const char *className, const char *topic)
{
    RegistryIndexing::remove(*table.list, table.ids, table.positions, record, className);
    publishChange(topic, ACTION_REMOVED, record);
}

// Stores a copy of the record and announces that same copy, so handlers receive the object placed
// in the list and index, not the caller's.
template<typename T>
void RecordRegistry::updateInTable(
    Table<T> &table, const std::shared_ptr<T> &record, const char *className, const char *topic)
{
    // This must come first, because copy() is called through the pointer on the next line.
    RegistryIndexing::requireId(record, className);
    const std::shared_ptr<T> stored = record->copy();
    RegistryIndexing::replace(*table.list, table.ids, table.positions, stored, className);
    publishChange(topic, ACTION_CHANGED, stored);
}

void RecordRegistry::addDetailProfileRecord(const std::shared_ptr<DetailProfileRecord> &record)
{
    addToTable(m_detailProfileRecord, record, "DetailProfileRecord", TOPIC_DETAIL_PROFILE_RECORD);
}

void RecordRegistry::addCompositeRecord(const std::shared_ptr<CompositeRecord> &record)
{
    // groupKeyOf dereferences the record, so the null check has to precede it. Both checks run
    // before the first collection changes; a missing key found later would leave the record listed
    // but in no group.
    RegistryIndexing::requireId(record, "CompositeRecord");
    const int32_t key = RegistryIndexing::requireKey(groupKeyOf(*record), "CompositeRecord");
    RegistryIndexing::add(*m_compositeRecord.list, m_compositeRecord.ids,
        m_compositeRecord.positions, record, "CompositeRecord");
    // Reached only when the add above accepted the id, so a duplicate id cannot put a second
    // record into the group.
    RegistryIndexing::addToGroup(m_compositeRecordGroups->map, key, record);
    publishChange(TOPIC_COMPOSITE_RECORD, ACTION_ADDED, record);
}

void RecordRegistry::addItemListB(const std::shared_ptr<ItemListB> &record)
{
    addToTable(m_itemListB, record, "ItemListB", TOPIC_ITEM_LIST_B);
}

void RecordRegistry::addItemListA(const std::shared_ptr<ItemListA> &record)
{
    addToTable(m_itemListA, record, "ItemListA", TOPIC_ITEM_LIST_A);
}

void RecordRegistry::addEntryRecord(const std::shared_ptr<EntryRecord> &record)
{
    addToTable(m_entryRecord, record, "EntryRecord", TOPIC_ENTRY_RECORD);
}

void RecordRegistry::addTextProfileRecord(const std::shared_ptr<TextProfileRecord> &record)
{
    RegistryIndexing::requireId(record, "TextProfileRecord");
    // Text profile records are grouped by their first number. As for composite records, the key is
    // demanded before the list and id index change, so a record without one is not half added.
    const int32_t key = RegistryIndexing::requireKey(record->getFirstNumber(), "TextProfileRecord");
    RegistryIndexing::add(*m_textProfileRecord.list, m_textProfileRecord.ids,
        m_textProfileRecord.positions, record, "TextProfileRecord");
    RegistryIndexing::addToGroup(m_textProfileRecordGroups->map, key, record);
    publishChange(TOPIC_TEXT_PROFILE_RECORD, ACTION_ADDED, record);
}

void RecordRegistry::addTextDetailsRecord(const std::shared_ptr<TextDetailsRecord> &record)
{
    addToTable(m_textDetailsRecord, record, "TextDetailsRecord", TOPIC_TEXT_DETAILS_RECORD);
}

void RecordRegistry::removeDetailProfileRecord(const std::shared_ptr<DetailProfileRecord> &record)
{
    removeFromTable(
        m_detailProfileRecord, record, "DetailProfileRecord", TOPIC_DETAIL_PROFILE_RECORD);
}

void RecordRegistry::removeCompositeRecord(const std::shared_ptr<CompositeRecord> &record)
{
    const int32_t id = RegistryIndexing::requireId(record, "CompositeRecord");
    RegistryIndexing::remove(*m_compositeRecord.list, m_compositeRecord.ids,
        m_compositeRecord.positions, record, "CompositeRecord");
    // The key is read from the record given, which may carry another member than it was grouped
    // under, or none at all; the id is passed as well to identify the entry to take out.
    RegistryIndexing::removeFromGroups(m_compositeRecordGroups->map, groupKeyOf(*record), id);
    publishChange(TOPIC_COMPOSITE_RECORD, ACTION_REMOVED, record);
}

void RecordRegistry::removeItemListB(const std::shared_ptr<ItemListB> &record)
{
    removeFromTable(m_itemListB, record, "ItemListB", TOPIC_ITEM_LIST_B);
}

void RecordRegistry::removeItemListA(const std::shared_ptr<ItemListA> &record)
{
    removeFromTable(m_itemListA, record, "ItemListA", TOPIC_ITEM_LIST_A);
}

void RecordRegistry::removeEntryRecord(const std::shared_ptr<EntryRecord> &record)
{
    removeFromTable(m_entryRecord, record, "EntryRecord", TOPIC_ENTRY_RECORD);
}

void RecordRegistry::removeTextProfileRecord(const std::shared_ptr<TextProfileRecord> &record)
{
    const int32_t id = RegistryIndexing::requireId(record, "TextProfileRecord");
    RegistryIndexing::remove(*m_textProfileRecord.list, m_textProfileRecord.ids,
        m_textProfileRecord.positions, record, "TextProfileRecord");
    // The first number of the given record may have been edited since it was grouped, so here too
    // the id goes along with the key.
    RegistryIndexing::removeFromGroups(
        m_textProfileRecordGroups->map, record->getFirstNumber(), id);
    publishChange(TOPIC_TEXT_PROFILE_RECORD, ACTION_REMOVED, record);
}

void RecordRegistry::removeTextDetailsRecord(const std::shared_ptr<TextDetailsRecord> &record)
{
    removeFromTable(m_textDetailsRecord, record, "TextDetailsRecord", TOPIC_TEXT_DETAILS_RECORD);
}

// Both link tables must already be loaded, since the links are looked up in their id maps as they
// stand now. Loading a link table again later does not revisit the detail profile records already
// held.
void RecordRegistry::loadDetailProfileRecordList(RecordList<DetailProfileRecord> list)
{
    // The loop dereferences each id without a test and relies on this check. It also keeps the
    // setters from altering some records of a list that is then rejected.
    RegistryIndexing::requireLoadable(list, "DetailProfileRecord");
    for (const auto &record : *list) {
        const int32_t id = *record->getId();
        record->setFirstLink(resolved(record->getFirstLink(), m_flaggedLookupC.ids,
            "DetailProfileRecord", id, "firstLink", true));
        // The second link is optional: an absent one is passed over silently, while one that names
        // an unheld record is still dropped with a warning.
        if (record->getSecondLink())
            record->setSecondLink(resolved(record->getSecondLink(), m_flaggedLookupD.ids,
                "DetailProfileRecord", id, "secondLink", false));
    }
    indexTable(m_detailProfileRecord, std::move(list), "DetailProfileRecord");
}

// Builds a fresh id index and puts it in place together with the list only once it is complete.
// Code that kept the earlier holder goes on seeing the earlier groups and has to fetch the holder
// again after a load.
void RecordRegistry::loadLookupGroupList(RecordList<LookupGroup> list)
{
    RegistryIndexing::requireLoadable(list, "LookupGroup");
    auto ids = std::make_shared<LookupGroupIdIndex>();
    for (const int32_t id : RegistryIndexing::index(ids->map, *list))
        LOG4CXX_WARN(log(), "LookupGroup " << id << " is loaded twice; the later one is indexed");
    m_lookupGroupList = std::move(list);
    m_lookupGroupIds = std::move(ids);
}

void RecordRegistry::loadFlaggedLookupFList(RecordList<FlaggedLookupF> list)
{
    loadTable(m_flaggedLookupF, std::move(list), "FlaggedLookupF");
}

void RecordRegistry::loadCompositeRecordList(RecordList<CompositeRecord> list)
{
    RegistryIndexing::requireLoadable(list, "CompositeRecord");
    // The group key comes from the stored member id, so that a record whose
    // member is not held is still grouped.
    std::vector<std::optional<int32_t>> keys;
    keys.reserve(list->size());
    // This must run before the resolving loop, which may clear the member. A record naming member
    // 7 when 7 is not held gets key 7 here and loses its member below, yet still lands in group 7.
    // Afterwards groupKeyOf returns nothing for that record although it sits in a group.
    for (const auto &record : *list)
        keys.push_back(groupKeyOf(*record));

    for (const auto &record : *list) {
        const int32_t id = *record->getId();
        record->setGroup(resolved(
            record->getGroup(), m_lookupGroupIds->map, "CompositeRecord", id, "group", true));
        record->setGroupMember(resolved(record->getGroupMember(), m_lookupGroupMemberIds->map,
            "CompositeRecord", id, "groupMember", true));
    }
    auto groups = std::make_shared<CompositeRecordGroupIndex>();
    std::vector<int32_t> ungrouped;
    // keys[i] belongs to the record at position i, so the list must keep its order and size
    // between the two passes. Grouping also has to finish before the list is moved into the table,
    // which leaves `list` null.
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (keys[i])
            RegistryIndexing::addToGroup(groups->map, *keys[i], (*list)[i]);
        else
            ungrouped.push_back(*(*list)[i]->getId());
    }
    warnUngrouped(ungrouped, "CompositeRecord");
    indexTable(m_compositeRecord, std::move(list), "CompositeRecord");
    // The new groups are installed last, after the list and ids they belong to. Assigning a new
    // holder leaves the old one untouched for code that still keeps it.
    m_compositeRecordGroups = std::move(groups);
}

// No member list is stored: the list object is released on return and the members live on through
// the two indexes. Both are built aside and then swapped in together, so the id index and the
// groups come from the same load.
void RecordRegistry::loadLookupGroupMemberList(RecordList<LookupGroupMember> list)
{
    RegistryIndexing::requireLoadable(list, "LookupGroupMember");
    auto ids = std::make_shared<LookupGroupMemberIdIndex>();
    for (const int32_t id : RegistryIndexing::index(ids->map, *list))
        LOG4CXX_WARN(
            log(), "LookupGroupMember " << id << " is loaded twice; the later one is indexed");
    auto groups = std::make_shared<LookupGroupMemberGroupIndex>();
    // group() returns the ids of members without a number; they remain reachable by id but appear
    // in no group.
    warnUngrouped(RegistryIndexing::group(groups->map, *list,
                      [](const LookupGroupMember &member) { return member.getNumber(); }),
        "LookupGroupMember");
    m_lookupGroupMemberIds = std::move(ids);
    m_lookupGroupMemberGroups = std::move(groups);
}

void RecordRegistry::loadItemListBList(RecordList<ItemListB> list)
{
    loadTable(m_itemListB, std::move(list), "ItemListB");
}

void RecordRegistry::loadItemListAList(RecordList<ItemListA> list)
{
    loadTable(m_itemListA, std::move(list), "ItemListA");
}

// Composite records must be loaded first, since every related record is looked up among them. With
// none held, each related record would be dropped with a warning. Loading composite records again
// does not redirect the entries already held.
void RecordRegistry::loadEntryRecordList(RecordList<EntryRecord> list)
{
    RegistryIndexing::requireLoadable(list, "EntryRecord");
    for (const auto &record : *list)
        record->setRelatedRecord(resolved(record->getRelatedRecord(), m_compositeRecord.ids,
            "EntryRecord", *record->getId(), "relatedRecord", true));
    indexTable(m_entryRecord, std::move(list), "EntryRecord");
}

void RecordRegistry::loadTextProfileRecordList(RecordList<TextProfileRecord> list)
{
    RegistryIndexing::requireLoadable(list, "TextProfileRecord");
    auto groups = std::make_shared<TextProfileRecordGroupIndex>();
    // Grouping reads the list before indexTable takes it over, and the result replaces the old
    // groups only after the table has been filled.
    warnUngrouped(RegistryIndexing::group(groups->map, *list,
                      [](const TextProfileRecord &record) { return record.getFirstNumber(); }),
        "TextProfileRecord");
    indexTable(m_textProfileRecord, std::move(list), "TextProfileRecord");
    m_textProfileRecordGroups = std::move(groups);
}

void RecordRegistry::loadTextDetailsRecordList(RecordList<TextDetailsRecord> list)
{
    loadTable(m_textDetailsRecord, std::move(list), "TextDetailsRecord");
}

// Load this before the detail profile records, whose first link is looked up in this table.
void RecordRegistry::loadFlaggedLookupCList(RecordList<FlaggedLookupC> list)
{
    loadTable(m_flaggedLookupC, std::move(list), "FlaggedLookupC");
}

void RecordRegistry::applyFlaggedLookupCChanges(
    const Records<FlaggedLookupC> &added, const Records<FlaggedLookupC> &removed)
{
    applyTableChanges(m_flaggedLookupC, added, removed, "FlaggedLookupC", TOPIC_FLAGGED_LOOKUP_C);
}

// Load this before the detail profile records, whose second link is looked up in this table.
void RecordRegistry::loadFlaggedLookupDList(RecordList<FlaggedLookupD> list)
{
    loadTable(m_flaggedLookupD, std::move(list), "FlaggedLookupD");
}

void RecordRegistry::applyFlaggedLookupDChanges(
    const Records<FlaggedLookupD> &added, const Records<FlaggedLookupD> &removed)
{
    applyTableChanges(m_flaggedLookupD, added, removed, "FlaggedLookupD", TOPIC_FLAGGED_LOOKUP_D);
}

void RecordRegistry::loadFlaggedLookupEList(RecordList<FlaggedLookupE> list)
{
    loadTable(m_flaggedLookupE, std::move(list), "FlaggedLookupE");
}

void RecordRegistry::applyFlaggedLookupEChanges(
    const Records<FlaggedLookupE> &added, const Records<FlaggedLookupE> &removed)
{
    applyTableChanges(m_flaggedLookupE, added, removed, "FlaggedLookupE", TOPIC_FLAGGED_LOOKUP_E);
}

void RecordRegistry::loadFlaggedLookupAList(RecordList<FlaggedLookupA> list)
{
    loadTable(m_flaggedLookupA, std::move(list), "FlaggedLookupA");
}

void RecordRegistry::applyFlaggedLookupAChanges(
    const Records<FlaggedLookupA> &added, const Records<FlaggedLookupA> &removed)
{
    applyTableChanges(m_flaggedLookupA, added, removed, "FlaggedLookupA", TOPIC_FLAGGED_LOOKUP_A);
}

void RecordRegistry::loadCodedFlaggedLookupList(RecordList<CodedFlaggedLookup> list)
{
    loadTable(m_codedFlaggedLookup, std::move(list), "CodedFlaggedLookup");
}

void RecordRegistry::applyCodedFlaggedLookupChanges(
    const Records<CodedFlaggedLookup> &added, const Records<CodedFlaggedLookup> &removed)
{
    applyTableChanges(
        m_codedFlaggedLookup, added, removed, "CodedFlaggedLookup", TOPIC_CODED_FLAGGED_LOOKUP);
}

void RecordRegistry::loadSimpleLookupAList(RecordList<SimpleLookupA> list)
{
    loadTable(m_simpleLookupA, std::move(list), "SimpleLookupA");
}

void RecordRegistry::applySimpleLookupAChanges(
    const Records<SimpleLookupA> &added, const Records<SimpleLookupA> &removed)
{
    applyTableChanges(m_simpleLookupA, added, removed, "SimpleLookupA", TOPIC_SIMPLE_LOOKUP_A);
}

void RecordRegistry::loadFlaggedLookupBList(RecordList<FlaggedLookupB> list)
{
    loadTable(m_flaggedLookupB, std::move(list), "FlaggedLookupB");
}

void RecordRegistry::applyFlaggedLookupBChanges(
    const Records<FlaggedLookupB> &added, const Records<FlaggedLookupB> &removed)
{
    applyTableChanges(m_flaggedLookupB, added, removed, "FlaggedLookupB", TOPIC_FLAGGED_LOOKUP_B);
}

void RecordRegistry::loadSimpleLookupBList(RecordList<SimpleLookupB> list)
{
    loadTable(m_simpleLookupB, std::move(list), "SimpleLookupB");
}

void RecordRegistry::applySimpleLookupBChanges(
    const Records<SimpleLookupB> &added, const Records<SimpleLookupB> &removed)
{
    applyTableChanges(m_simpleLookupB, added, removed, "SimpleLookupB", TOPIC_SIMPLE_LOOKUP_B);
}
void RecordRegistry::updateDetailProfileRecord(const std::shared_ptr<DetailProfileRecord> &record)
{
    updateInTable(
        m_detailProfileRecord, record, "DetailProfileRecord", TOPIC_DETAIL_PROFILE_RECORD);
}

// Replaces the held record and, if its member has changed, moves it between groups. Both the old
// and the new key are worked out before anything is replaced.
void RecordRegistry::updateCompositeRecord(const std::shared_ptr<CompositeRecord> &record)
{
    const int32_t id = RegistryIndexing::requireId(record, "CompositeRecord");
    const int32_t key = RegistryIndexing::requireKey(groupKeyOf(*record), "CompositeRecord");
    // The old key has to be read now, because replacing overwrites this map entry. If the held
    // record has member 3 and the saved one member 8, heldKey is 3 and key is 8. heldKey is empty
    // when the id is not held or the held record has no member.
    const auto held = m_compositeRecord.ids.find(id);
    const std::optional<int32_t> heldKey
        = held != m_compositeRecord.ids.end() ? groupKeyOf(*held->second) : std::nullopt;
    const std::shared_ptr<CompositeRecord> stored = record->copy();
    // The groups are touched only when a held record was really replaced; otherwise an unknown id
    // would end up in a group without being listed or indexed. The list, the id index and the
    // group all receive the same copy.
    if (RegistryIndexing::replace(*m_compositeRecord.list, m_compositeRecord.ids,
            m_compositeRecord.positions, stored, "CompositeRecord"))
        RegistryIndexing::replaceInGroups(m_compositeRecordGroups->map, heldKey, key, stored);
    publishChange(TOPIC_COMPOSITE_RECORD, ACTION_CHANGED, stored);
}

void RecordRegistry::updateItemListB(const std::shared_ptr<ItemListB> &record)
{
    updateInTable(m_itemListB, record, "ItemListB", TOPIC_ITEM_LIST_B);
}

void RecordRegistry::updateItemListA(const std::shared_ptr<ItemListA> &record)
{
    updateInTable(m_itemListA, record, "ItemListA", TOPIC_ITEM_LIST_A);
}

void RecordRegistry::updateEntryRecord(const std::shared_ptr<EntryRecord> &record)
{
    updateInTable(m_entryRecord, record, "EntryRecord", TOPIC_ENTRY_RECORD);
}

// Unlike the composite update, this takes the old group key from the caller. An added record is
// held as the very object given, so after an edit in place the held record may already show the
// new number and could not tell which group it came from.
void RecordRegistry::updateTextProfileRecord(
    const std::shared_ptr<TextProfileRecord> &record, std::optional<int32_t> previousFirstNumber)
{
    RegistryIndexing::requireId(record, "TextProfileRecord");
    const int32_t key = RegistryIndexing::requireKey(record->getFirstNumber(), "TextProfileRecord");
    const std::shared_ptr<TextProfileRecord> stored = record->copy();
    // As with composite records, an id that is not held leaves the groups alone, but the event
    // below is still sent.
    if (RegistryIndexing::replace(*m_textProfileRecord.list, m_textProfileRecord.ids,
            m_textProfileRecord.positions, stored, "TextProfileRecord"))
        RegistryIndexing::replaceInGroups(
            m_textProfileRecordGroups->map, previousFirstNumber, key, stored);
    publishChange(TOPIC_TEXT_PROFILE_RECORD, ACTION_CHANGED, stored);
}

void RecordRegistry::updateTextDetailsRecord(const std::shared_ptr<TextDetailsRecord> &record)
{
    updateInTable(m_textDetailsRecord, record, "TextDetailsRecord", TOPIC_TEXT_DETAILS_RECORD);
}

// Lookup groups are kept as a separate list and index holder rather than in a Table, so no
// position index is passed here. The existing holder is changed in place, so code that keeps it
// sees the change, unlike after a load.
void RecordRegistry::applyLookupGroupChanges(
    const Records<LookupGroup> &added, const Records<LookupGroup> &removed)
{
    RegistryIndexing::applyChanges(
        *m_lookupGroupList, m_lookupGroupIds->map, added, removed, "LookupGroup");
    publish(TOPIC_LOOKUP_GROUP);
}

void RecordRegistry::applyFlaggedLookupFChanges(const Records<FlaggedLookupF> &added,
    const Records<FlaggedLookupF> &changed, const Records<FlaggedLookupF> &removed)
{
    // The added and removed records are checked here, ahead of the changed ones, so that all three
    // sets have passed before the first modification. Without the loop below, a changed record
    // lacking an id would be noticed only after the additions and removals had been made.
    RegistryIndexing::requireNewIds(added, removed, m_flaggedLookupF.ids, "FlaggedLookupF");
    for (const auto &record : changed)
        RegistryIndexing::requireId(record, "FlaggedLookupF");
    RegistryIndexing::applyChanges(*m_flaggedLookupF.list, m_flaggedLookupF.ids,
        m_flaggedLookupF.positions, added, removed, "FlaggedLookupF");
    // Running after the additions lets a changed record replace one added in the same call: with
    // id 4 in both sets, the changed object is the one kept. A changed record whose id was just
    // removed finds nothing to replace. The objects are stored as given, not copied as in the
    // single-record updates.
    for (const auto &record : changed)
        RegistryIndexing::replace(*m_flaggedLookupF.list, m_flaggedLookupF.ids,
            m_flaggedLookupF.positions, record, "FlaggedLookupF");
    publish(TOPIC_FLAGGED_LOOKUP_F);
}

// Changes both member indexes in place, so holders handed out earlier stay current. The key is the
// id of the given group, whereas a load groups members by their own number; the two need to agree
// for a later load to put the members in the same group.
void RecordRegistry::applyLookupGroupMemberChanges(const std::shared_ptr<LookupGroup> &group,
    const Records<LookupGroupMember> &added, const Records<LookupGroupMember> &removed)
{
    const int32_t groupId = RegistryIndexing::requireId(group, "LookupGroup");
    auto &ids = m_lookupGroupMemberIds->map;
    // The loops below dereference the ids without a test, so this check has to come before them,
    // and before a new group list is created.
    RegistryIndexing::requireNewIds(added, removed, ids, "LookupGroupMember");
    auto &groups = m_lookupGroupMemberGroups->map;
    // operator[] inserts a null pointer for an unknown group, which is then filled with an empty
    // list. The group therefore has a list afterwards even when no member is added.
    if (!groups[groupId])
        groups[groupId] = makeRecordList<LookupGroupMember>();
    // Removals run first so that an id in both sets ends up held: member 5 removed and added again
    // leaves the new object in the id index and the group. In the opposite order the removal would
    // take the new one out.
    for (const auto &member : removed) {
        const int32_t id = *member->getId();
        ids.erase(id);
        RegistryIndexing::removeFromGroups(groups, groupId, id);
    }
    for (const auto &member : added) {
        ids.insert_or_assign(*member->getId(), member);
        RegistryIndexing::addToGroup(groups, groupId, member);
    }
    publish(TOPIC_LOOKUP_GROUP_MEMBER);
}

// Single exit for all events. Lookup changes leave `properties` at its empty default.
void RecordRegistry::publish(const char *topic, QVariantHash properties)
{
    m_eventAdmin.sendEvent(platform::Event { QString::fromLatin1(topic), std::move(properties) });
}

void RecordRegistry::publishChange(
    const char *topic, const char *action, platform::ObjectPtr record)
{
    QVariantHash properties;
    properties.insert(QString::fromLatin1(PROPERTY_ACTION), QString::fromLatin1(action));
    // The variant stores the record as a platform::ObjectPtr, the declared parameter type, and not
    // as a pointer to its own class. Handlers must therefore read it out as that type and cast
    // down to the record class themselves.
    properties.insert(QString::fromLatin1(PROPERTY_RECORD), QVariant::fromValue(std::move(record)));
    publish(topic, std::move(properties));
}

} // namespace quillmere
