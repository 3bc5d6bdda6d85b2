#pragma once

#include "core/CompositeRecordGroupIndex.h"
#include "core/LookupGroupIdIndex.h"
#include "core/LookupGroupMemberGroupIndex.h"
#include "core/LookupGroupMemberIdIndex.h"
#include "core/TextProfileRecordGroupIndex.h"
#include "model/RecordMaps.h"
#include "platform/base/Object.h"

#include <QVariantHash>

#include <memory>
#include <vector>

namespace quillmere {

namespace platform {
class EventAdmin;
}

// The one in-memory store of the program's records, and the announcer of every
// change made to it.
//
// Per record class the registry keeps a list (the list object given to the
// class's load), an id index and, for three classes, a group index; it hands
// out its own lists, maps and holders, read-only, so that they only change
// through the operations here, which keep them in agreement. Each change
// operation checks its arguments first (a failing call changes nothing),
// changes the collections, and then sends exactly one event on the class's
// topic, synchronously: a handler runs before the operation returns and sees the
// new state. Loading sends nothing.
//
// Records are shared: lists and indexes hold the very objects that are added,
// except that an update stores a full copy of the saved record, so that the
// editor's later edits stay out of the registry until it saves again.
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

    explicit RecordRegistry(platform::EventAdmin &eventAdmin);
    RecordRegistry(const RecordRegistry &) = delete;
    RecordRegistry &operator=(const RecordRegistry &) = delete;
    ~RecordRegistry() override;

private:
    void publish(const char *topic, QVariantHash properties = {});
    void publishChange(const char *topic, const char *action, platform::ObjectPtr record);

    platform::EventAdmin &m_eventAdmin;
};

} // namespace quillmere
