/*
 * Gathers the change-persistence members in one object, so that a member can reach the others it
 * hands its children to. ChildCollectionSync and CompositeChangeDao take theirs from get() when
 * they first build their child tables, not while they are constructed. That matters because get()
 * is still making the object at that time, and calling it again from a member's constructor would
 * re-enter the initialisation of its static.
 */
#pragma once

#include "persistence/AnchorChangeDao.h"
#include "persistence/ChildCollectionSync.h"
#include "persistence/CodedDateChangeDao.h"
#include "persistence/CompositeChangeDao.h"
#include "persistence/DateRangeChangeDao.h"
#include "persistence/GroupItemChangeDao.h"
#include "persistence/IllustratedChangeDao.h"
#include "persistence/ImageItemChangeDao.h"
#include "persistence/LineGroupChangeDao.h"
#include "persistence/LinkedDateChangeDao.h"
#include "persistence/LinkedValueChangeDao.h"
#include "persistence/LookupLinkChangeDao.h"
#include "persistence/NotedEntryChangeDao.h"
#include "persistence/NotedGroupChangeDao.h"
#include "persistence/NotedImageChangeDao.h"
#include "persistence/NotedImageEntryChangeDao.h"
#include "persistence/NotedItemChangeDao.h"
#include "persistence/NotedLinkChangeDao.h"
#include "persistence/NotedParentChangeDao.h"
#include "persistence/NotedTagChangeDao.h"
#include "persistence/OwnerValueChangeDao.h"
#include "persistence/TextLineChangeDao.h"
#include "persistence/TripleNoteChangeDao.h"

namespace quillmere {

// The one shared instance of every change-persistence member. They are
// stateless, so every caller uses these and never makes its own:
//
//     ChangeDaoConstants::get().CHILD_COLLECTION_SYNC.save(connection, stored, edited);
//
// The instances are made together, in declaration order, on first use.
class ChangeDaoConstants
{
public:
    // The reference stays good until static objects are destroyed at exit, so callers may keep it.
    static const ChangeDaoConstants &get();

    const OwnerValueChangeDao OWNER_VALUE_CHANGE_DAO;
    const TextLineChangeDao TEXT_LINE_CHANGE_DAO;
    const CodedDateChangeDao CODED_DATE_CHANGE_DAO;
    const LinkedDateChangeDao LINKED_DATE_CHANGE_DAO;
    const DateRangeChangeDao DATE_RANGE_CHANGE_DAO;
    const TripleNoteChangeDao TRIPLE_NOTE_CHANGE_DAO;
    const NotedEntryChangeDao NOTED_ENTRY_CHANGE_DAO;
    const NotedItemChangeDao NOTED_ITEM_CHANGE_DAO;
    const LinkedValueChangeDao LINKED_VALUE_CHANGE_DAO;
    const NotedImageChangeDao NOTED_IMAGE_CHANGE_DAO;
    const NotedImageEntryChangeDao NOTED_IMAGE_ENTRY_CHANGE_DAO;
    const ImageItemChangeDao IMAGE_ITEM_CHANGE_DAO;
    const GroupItemChangeDao GROUP_ITEM_CHANGE_DAO;
    const NotedLinkChangeDao NOTED_LINK_CHANGE_DAO;
    const NotedTagChangeDao NOTED_TAG_CHANGE_DAO;
    const NotedParentChangeDao NOTED_PARENT_CHANGE_DAO;
    const NotedGroupChangeDao NOTED_GROUP_CHANGE_DAO;
    const LineGroupChangeDao LINE_GROUP_CHANGE_DAO;
    const CompositeChangeDao COMPOSITE_CHANGE_DAO;
    // Its child table also uses LOOKUP_LINK_CHANGE_DAO, declared further down; the order does no
    // harm because the table is built on the first call of children().
    const ChildCollectionSync CHILD_COLLECTION_SYNC;
    const AnchorChangeDao ANCHOR_CHANGE_DAO;
    const LookupLinkChangeDao LOOKUP_LINK_CHANGE_DAO;
    const IllustratedChangeDao ILLUSTRATED_CHANGE_DAO;

private:
    // Private, so that code outside the class cannot start a second set with the default
    // constructor.
    ChangeDaoConstants() = default;
};

} // namespace quillmere
