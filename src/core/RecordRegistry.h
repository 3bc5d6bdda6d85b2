#pragma once

#include "core/CompositeRecordGroupIndex.h"
#include "core/LookupGroupIdIndex.h"
#include "core/LookupGroupMemberGroupIndex.h"
#include "core/LookupGroupMemberIdIndex.h"
#include "core/RecordPositionIndex.h"
#include "core/TextProfileRecordGroupIndex.h"
#include "model/RecordMaps.h"
#include "platform/base/Object.h"

#include <QVariantHash>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quillmere {

namespace platform {
class EventAdmin;
}

class FlaggedLookupC;
class FlaggedLookupD;
class FlaggedLookupE;
class FlaggedLookupA;
class CodedFlaggedLookup;
class SimpleLookupA;
class FlaggedLookupB;
class SimpleLookupB;
class LookupGroup;
class LookupGroupMember;
class FlaggedLookupF;
class DetailProfileRecord;
class CompositeRecord;
class ItemListB;
class ItemListA;
class EntryRecord;
class TextProfileRecord;
class TextDetailsRecord;

// The one in-memory store of the program's records, and the announcer of every
// change made to it.
//
// Per record class the registry keeps a list (the list object given to the
// class's load), an id index and, for three classes, a group index. It hands
// out its own lists, maps and holders, read-only, so that they change only
// through the operations here, which keep them in agreement: every listed
// record is indexed under its id (and its group key), and every indexed record
// is listed. Records are matched by id, the key of both indexes.
//
// Each change operation first checks its arguments (a failing call changes
// nothing and sends nothing), then changes the collections, then sends exactly
// one event on the class's topic through EventAdmin::sendEvent: every handler
// runs before the operation returns and sees the new state. Loading sends
// nothing. Used on the UI thread only.
//
// Records are shared: lists and indexes hold the very objects that are added
// and loaded, except that an update stores a full copy of the saved record, so
// that an editor's later edits stay out of the registry until it saves again.
class RecordRegistry : public platform::Object
{
public:
    // Topics of the change events, one per record class.
    static constexpr const char *TOPIC_DETAIL_PROFILE_RECORD
        = "com/brantisle/quillmere/registry/DetailProfileRecord";
    static constexpr const char *TOPIC_COMPOSITE_RECORD
        = "com/brantisle/quillmere/registry/CompositeRecord";
    static constexpr const char *TOPIC_ITEM_LIST_B = "com/brantisle/quillmere/registry/ItemListB";
    static constexpr const char *TOPIC_ITEM_LIST_A = "com/brantisle/quillmere/registry/ItemListA";
    static constexpr const char *TOPIC_ENTRY_RECORD
        = "com/brantisle/quillmere/registry/EntryRecord";
    static constexpr const char *TOPIC_TEXT_PROFILE_RECORD
        = "com/brantisle/quillmere/registry/TextProfileRecord";
    static constexpr const char *TOPIC_TEXT_DETAILS_RECORD
        = "com/brantisle/quillmere/registry/TextDetailsRecord";
    static constexpr const char *TOPIC_FLAGGED_LOOKUP_C
        = "com/brantisle/quillmere/registry/FlaggedLookupC";
    static constexpr const char *TOPIC_LOOKUP_GROUP
        = "com/brantisle/quillmere/registry/LookupGroup";
    static constexpr const char *TOPIC_FLAGGED_LOOKUP_F
        = "com/brantisle/quillmere/registry/FlaggedLookupF";
    static constexpr const char *TOPIC_FLAGGED_LOOKUP_D
        = "com/brantisle/quillmere/registry/FlaggedLookupD";
    static constexpr const char *TOPIC_FLAGGED_LOOKUP_E
        = "com/brantisle/quillmere/registry/FlaggedLookupE";
    static constexpr const char *TOPIC_LOOKUP_GROUP_MEMBER
        = "com/brantisle/quillmere/registry/LookupGroupMember";
    static constexpr const char *TOPIC_FLAGGED_LOOKUP_A
        = "com/brantisle/quillmere/registry/FlaggedLookupA";
    static constexpr const char *TOPIC_CODED_FLAGGED_LOOKUP
        = "com/brantisle/quillmere/registry/CodedFlaggedLookup";
    static constexpr const char *TOPIC_SIMPLE_LOOKUP_A
        = "com/brantisle/quillmere/registry/SimpleLookupA";
    static constexpr const char *TOPIC_FLAGGED_LOOKUP_B
        = "com/brantisle/quillmere/registry/FlaggedLookupB";
    static constexpr const char *TOPIC_SIMPLE_LOOKUP_B
        = "com/brantisle/quillmere/registry/SimpleLookupB";

    // The properties of the events of the main record classes: the kind of
    // change and the record (a platform::ObjectPtr). Events of the lookup
    // classes carry no properties.
    static constexpr const char *PROPERTY_ACTION = "action";
    static constexpr const char *PROPERTY_RECORD = "record";
    static constexpr const char *ACTION_ADDED = "added";
    static constexpr const char *ACTION_REMOVED = "removed";
    static constexpr const char *ACTION_CHANGED = "changed";

    // A read-only view of a record list that keeps the list alive.
    template<typename T>
    using ListView = std::shared_ptr<const std::vector<std::shared_ptr<T>>>;
    template<typename T>
    using Records = std::vector<std::shared_ptr<T>>;

    explicit RecordRegistry(platform::EventAdmin &eventAdmin);
    RecordRegistry(const RecordRegistry &) = delete;
    RecordRegistry &operator=(const RecordRegistry &) = delete;
    ~RecordRegistry() override;

    // Adding appends a record that the registry does not hold yet (by id) and
    // indexes it; the event carries ACTION_ADDED and the record. NullValueError
    // when the record, its id or its group key is absent, std::invalid_argument
    // when its id is held already.
    void addDetailProfileRecord(const std::shared_ptr<DetailProfileRecord> &record);
    void addCompositeRecord(const std::shared_ptr<CompositeRecord> &record);
    void addItemListB(const std::shared_ptr<ItemListB> &record);
    void addItemListA(const std::shared_ptr<ItemListA> &record);
    void addEntryRecord(const std::shared_ptr<EntryRecord> &record);
    void addTextProfileRecord(const std::shared_ptr<TextProfileRecord> &record);
    void addTextDetailsRecord(const std::shared_ptr<TextDetailsRecord> &record);

    // Removing takes the held record with the record's id out of the list and
    // the indexes (an emptied group list stays); the event, sent also when no
    // such record was held, carries ACTION_REMOVED and the record given.
    // NullValueError when the record or its id is absent.
    void removeDetailProfileRecord(const std::shared_ptr<DetailProfileRecord> &record);
    void removeCompositeRecord(const std::shared_ptr<CompositeRecord> &record);
    void removeItemListB(const std::shared_ptr<ItemListB> &record);
    void removeItemListA(const std::shared_ptr<ItemListA> &record);
    void removeEntryRecord(const std::shared_ptr<EntryRecord> &record);
    void removeTextProfileRecord(const std::shared_ptr<TextProfileRecord> &record);
    void removeTextDetailsRecord(const std::shared_ptr<TextDetailsRecord> &record);

    // Loading replaces the class's list by the given list object and rebuilds
    // its indexes; it sends no event. References to records of other classes
    // are resolved to the registry's own instances (load those classes first);
    // a reference whose record is not held becomes absent, with a warning, and
    // a record of a grouped class without its group key stays out of the group
    // index, with a warning. NullValueError (and nothing changed) when the list,
    // one of its records or a record's id is absent.
    void loadDetailProfileRecordList(RecordList<DetailProfileRecord> list);
    void loadLookupGroupList(RecordList<LookupGroup> list);
    void loadFlaggedLookupFList(RecordList<FlaggedLookupF> list);
    void loadCompositeRecordList(RecordList<CompositeRecord> list);
    // Members are kept in their two indexes only, grouped by their number.
    void loadLookupGroupMemberList(RecordList<LookupGroupMember> list);
    void loadItemListBList(RecordList<ItemListB> list);
    void loadItemListAList(RecordList<ItemListA> list);
    void loadEntryRecordList(RecordList<EntryRecord> list);
    void loadTextProfileRecordList(RecordList<TextProfileRecord> list);
    void loadTextDetailsRecordList(RecordList<TextDetailsRecord> list);
    void loadFlaggedLookupCList(RecordList<FlaggedLookupC> list);
    void loadFlaggedLookupDList(RecordList<FlaggedLookupD> list);
    void loadFlaggedLookupEList(RecordList<FlaggedLookupE> list);
    void loadFlaggedLookupAList(RecordList<FlaggedLookupA> list);
    void loadCodedFlaggedLookupList(RecordList<CodedFlaggedLookup> list);
    void loadSimpleLookupAList(RecordList<SimpleLookupA> list);
    void loadFlaggedLookupBList(RecordList<FlaggedLookupB> list);
    void loadSimpleLookupBList(RecordList<SimpleLookupB> list);

    // Updating stores a full copy of the saved record in the place of the held
    // record with its id, in the list and the indexes alike; the event carries
    // ACTION_CHANGED and that copy. When no record with the id is held nothing
    // changes and the event is still sent. NullValueError when the record, its
    // id or its group key is absent.
    void updateDetailProfileRecord(const std::shared_ptr<DetailProfileRecord> &record);
    void updateCompositeRecord(const std::shared_ptr<CompositeRecord> &record);
    void updateItemListB(const std::shared_ptr<ItemListB> &record);
    void updateItemListA(const std::shared_ptr<ItemListA> &record);
    void updateEntryRecord(const std::shared_ptr<EntryRecord> &record);
    // `previousFirstNumber` is the record's firstNumber before the edit, where
    // its group list is looked for first.
    void updateTextProfileRecord(const std::shared_ptr<TextProfileRecord> &record,
        std::optional<int32_t> previousFirstNumber);
    void updateTextDetailsRecord(const std::shared_ptr<TextDetailsRecord> &record);

    // The lookup classes change in bulk: the removed records leave, then the
    // added ones are appended; one event without properties follows.
    // NullValueError or std::invalid_argument (and nothing changed) when a
    // record or an id is absent, or an added id is held and not removed.
    void applyFlaggedLookupCChanges(
        const Records<FlaggedLookupC> &added, const Records<FlaggedLookupC> &removed);
    void applyFlaggedLookupDChanges(
        const Records<FlaggedLookupD> &added, const Records<FlaggedLookupD> &removed);
    void applyFlaggedLookupEChanges(
        const Records<FlaggedLookupE> &added, const Records<FlaggedLookupE> &removed);
    void applyFlaggedLookupAChanges(
        const Records<FlaggedLookupA> &added, const Records<FlaggedLookupA> &removed);
    void applyCodedFlaggedLookupChanges(
        const Records<CodedFlaggedLookup> &added, const Records<CodedFlaggedLookup> &removed);
    void applySimpleLookupAChanges(
        const Records<SimpleLookupA> &added, const Records<SimpleLookupA> &removed);
    void applyFlaggedLookupBChanges(
        const Records<FlaggedLookupB> &added, const Records<FlaggedLookupB> &removed);
    void applySimpleLookupBChanges(
        const Records<SimpleLookupB> &added, const Records<SimpleLookupB> &removed);
    void applyLookupGroupChanges(
        const Records<LookupGroup> &added, const Records<LookupGroup> &removed);
    // After the added ones, each changed record takes the place of the held
    // record with its id; a changed record that is not held is left out.
    void applyFlaggedLookupFChanges(const Records<FlaggedLookupF> &added,
        const Records<FlaggedLookupF> &changed, const Records<FlaggedLookupF> &removed);
    // The members of one group: removed from and added to that group's list
    // (created when missing). NullValueError when the group or its id is absent.
    void applyLookupGroupMemberChanges(const std::shared_ptr<LookupGroup> &group,
        const Records<LookupGroupMember> &added, const Records<LookupGroupMember> &removed);

    const RecordIdMap<DetailProfileRecord> &getDetailProfileRecordMap() const
    {
        return m_detailProfileRecord.ids;
    }
    ListView<DetailProfileRecord> getDetailProfileRecordList() const
    {
        return m_detailProfileRecord.list;
    }
    // A new holder is made at every load of the group list.
    std::shared_ptr<const LookupGroupIdIndex> getLookupGroupIdIndex() const
    {
        return m_lookupGroupIds;
    }
    // A new holder is made at every load of the member list.
    std::shared_ptr<const LookupGroupMemberGroupIndex> getLookupGroupMemberGroupIndex() const
    {
        return m_lookupGroupMemberGroups;
    }
    std::shared_ptr<const LookupGroupMemberIdIndex> getLookupGroupMemberIdIndex() const
    {
        return m_lookupGroupMemberIds;
    }
    ListView<LookupGroup> getLookupGroupList() const { return m_lookupGroupList; }
    const RecordIdMap<FlaggedLookupF> &getFlaggedLookupFMap() const { return m_flaggedLookupF.ids; }
    ListView<FlaggedLookupF> getFlaggedLookupFList() const { return m_flaggedLookupF.list; }
    const RecordIdMap<CompositeRecord> &getCompositeRecordMap() const
    {
        return m_compositeRecord.ids;
    }
    ListView<CompositeRecord> getCompositeRecordList() const { return m_compositeRecord.list; }
    // A new holder is made at every load of the composite record list.
    std::shared_ptr<const CompositeRecordGroupIndex> getCompositeRecordGroupIndex() const
    {
        return m_compositeRecordGroups;
    }
    const RecordIdMap<ItemListB> &getItemListBMap() const { return m_itemListB.ids; }
    ListView<ItemListB> getItemListBList() const { return m_itemListB.list; }
    const RecordIdMap<ItemListA> &getItemListAMap() const { return m_itemListA.ids; }
    ListView<ItemListA> getItemListAList() const { return m_itemListA.list; }
    const RecordIdMap<EntryRecord> &getEntryRecordMap() const { return m_entryRecord.ids; }
    ListView<EntryRecord> getEntryRecordList() const { return m_entryRecord.list; }
    const RecordIdMap<TextProfileRecord> &getTextProfileRecordMap() const
    {
        return m_textProfileRecord.ids;
    }
    ListView<TextProfileRecord> getTextProfileRecordList() const
    {
        return m_textProfileRecord.list;
    }
    // A new holder is made at every load of the text profile record list.
    std::shared_ptr<const TextProfileRecordGroupIndex> getTextProfileRecordGroupIndex() const
    {
        return m_textProfileRecordGroups;
    }
    const RecordIdMap<TextDetailsRecord> &getTextDetailsRecordMap() const
    {
        return m_textDetailsRecord.ids;
    }
    ListView<TextDetailsRecord> getTextDetailsRecordList() const
    {
        return m_textDetailsRecord.list;
    }
    const RecordIdMap<FlaggedLookupC> &getFlaggedLookupCMap() const { return m_flaggedLookupC.ids; }
    ListView<FlaggedLookupC> getFlaggedLookupCList() const { return m_flaggedLookupC.list; }
    const RecordIdMap<FlaggedLookupD> &getFlaggedLookupDMap() const { return m_flaggedLookupD.ids; }
    ListView<FlaggedLookupD> getFlaggedLookupDList() const { return m_flaggedLookupD.list; }
    const RecordIdMap<FlaggedLookupE> &getFlaggedLookupEMap() const { return m_flaggedLookupE.ids; }
    ListView<FlaggedLookupE> getFlaggedLookupEList() const { return m_flaggedLookupE.list; }
    const RecordIdMap<FlaggedLookupA> &getFlaggedLookupAMap() const { return m_flaggedLookupA.ids; }
    ListView<FlaggedLookupA> getFlaggedLookupAList() const { return m_flaggedLookupA.list; }
    const RecordIdMap<CodedFlaggedLookup> &getCodedFlaggedLookupMap() const
    {
        return m_codedFlaggedLookup.ids;
    }
    ListView<CodedFlaggedLookup> getCodedFlaggedLookupList() const
    {
        return m_codedFlaggedLookup.list;
    }
    const RecordIdMap<SimpleLookupA> &getSimpleLookupAMap() const { return m_simpleLookupA.ids; }
    ListView<SimpleLookupA> getSimpleLookupAList() const { return m_simpleLookupA.list; }
    const RecordIdMap<FlaggedLookupB> &getFlaggedLookupBMap() const { return m_flaggedLookupB.ids; }
    ListView<FlaggedLookupB> getFlaggedLookupBList() const { return m_flaggedLookupB.list; }
    const RecordIdMap<SimpleLookupB> &getSimpleLookupBMap() const { return m_simpleLookupB.ids; }
    ListView<SimpleLookupB> getSimpleLookupBList() const { return m_simpleLookupB.list; }

private:
    // The list, id index and position index of one record class.
    template<typename T>
    struct Table
    {
        RecordList<T> list = makeRecordList<T>();
        RecordIdMap<T> ids;
        RecordPositionIndex positions;
    };

    template<typename T>
    void loadTable(Table<T> &table, RecordList<T> list, const char *className);
    template<typename T>
    void indexTable(Table<T> &table, RecordList<T> list, const char *className);
    template<typename T>
    void applyTableChanges(Table<T> &table, const Records<T> &added, const Records<T> &removed,
        const char *className, const char *topic);
    template<typename T>
    void addToTable(Table<T> &table, const std::shared_ptr<T> &record, const char *className,
        const char *topic);
    template<typename T>
    void removeFromTable(Table<T> &table, const std::shared_ptr<T> &record, const char *className,
        const char *topic);
    template<typename T>
    void updateInTable(Table<T> &table, const std::shared_ptr<T> &record, const char *className,
        const char *topic);

    void publish(const char *topic, QVariantHash properties = {});
    void publishChange(const char *topic, const char *action, platform::ObjectPtr record);

    platform::EventAdmin &m_eventAdmin;
    Table<FlaggedLookupC> m_flaggedLookupC;
    Table<FlaggedLookupD> m_flaggedLookupD;
    Table<FlaggedLookupE> m_flaggedLookupE;
    Table<FlaggedLookupA> m_flaggedLookupA;
    Table<CodedFlaggedLookup> m_codedFlaggedLookup;
    Table<SimpleLookupA> m_simpleLookupA;
    Table<FlaggedLookupB> m_flaggedLookupB;
    Table<SimpleLookupB> m_simpleLookupB;
    RecordList<LookupGroup> m_lookupGroupList;
    std::shared_ptr<LookupGroupIdIndex> m_lookupGroupIds;
    std::shared_ptr<LookupGroupMemberIdIndex> m_lookupGroupMemberIds;
    std::shared_ptr<LookupGroupMemberGroupIndex> m_lookupGroupMemberGroups;
    Table<FlaggedLookupF> m_flaggedLookupF;
    Table<DetailProfileRecord> m_detailProfileRecord;
    Table<CompositeRecord> m_compositeRecord;
    std::shared_ptr<CompositeRecordGroupIndex> m_compositeRecordGroups;
    Table<ItemListB> m_itemListB;
    Table<ItemListA> m_itemListA;
    Table<EntryRecord> m_entryRecord;
    Table<TextProfileRecord> m_textProfileRecord;
    std::shared_ptr<TextProfileRecordGroupIndex> m_textProfileRecordGroups;
    Table<TextDetailsRecord> m_textDetailsRecord;
};

} // namespace quillmere
