/*
 * Loads one composite record and writes it out as a tree of detail nodes. The record's node goes
 * below the given root and carries the plain properties; links, measures and groups follow as
 * walks over its lists, and each group holds a further walk over its entries. Nothing is kept
 * between calls: all output goes through the nodes passed in.
 */
#include "workbench/GroupedRecordTreeBuilder.h"

#include "model/CompositeLinkItem.h"
#include "model/CompositeMeasureItem.h"
#include "model/CompositeRecord.h"
#include "model/FlaggedLookupA.h"
#include "model/FlaggedLookupB.h"
#include "model/FlaggedLookupF.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/LookupItem.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedImageItemC.h"
#include "persistence/ChangeDaoConstants.h"

namespace quillmere {

using W = DetailTreeWriter;
using C = AppConstants;

std::shared_ptr<CompositeRecord> GroupedRecordTreeBuilder::load(
    ResultRowReader &connection, const RecordRegistry &registry, int32_t id) const
{
    // The record is read through the DAO over the given connection; the registry goes along as an
    // argument. The DAO takes the id before the registry, the reverse of this method's order.
    return ChangeDaoConstants::get().ANCHOR_CHANGE_DAO.load(connection, id, registry);
}

void GroupedRecordTreeBuilder::layOut(const DetailTreeWriter &writer,
    const DetailTreeWriter::Node &root, const CompositeRecord &record) const
{
    // A record without a name gets an empty text here, whereas the links, groups and entries below
    // pass their names through nameOrUnnamed.
    const auto node = W::add(root, record.getName().value_or(QString()), C::DETAIL_TAG_RECORD);
    W::property(node, C::DETAIL_COMPOSITE_SECOND_TEXT, record.getSecondText());
    W::property(node, C::DETAIL_COMPOSITE_THIRD_TEXT, record.getThirdText());
    W::property(node, C::DETAIL_COMPOSITE_FOURTH_TEXT, record.getFourthText());
    // Related records appear by name only; their own fields are not unfolded here.
    W::property(node, C::DETAIL_COMPOSITE_GROUP, W::nameOf(record.getGroup()));
    W::property(node, C::DETAIL_COMPOSITE_GROUP_MEMBER, W::nameOf(record.getGroupMember()));
    W::property(node, C::DETAIL_COMPOSITE_FIRST_VALUE, record.getFirstValue());
    W::property(node, C::DETAIL_COMPOSITE_SECOND_VALUE, record.getSecondValue());
    W::flag(node, C::DETAIL_COMPOSITE_FIRST_FLAG, record.getFirstFlag());
    W::flag(node, C::DETAIL_COMPOSITE_SECOND_FLAG, record.getSecondFlag());
    W::property(node, C::DETAIL_COMPOSITE_NOTE, W::nameOf(record.getLookupItem()));
    W::property(node, C::DETAIL_COMPOSITE_NUMBER, record.getNumber());

    // The callback hangs each item's node below the parent that walk hands it, not below the
    // record's node directly.
    W::walk(node, C::DETAIL_COMPOSITE_LINKS, record.getLinkItems(),
        [](const W::Node &parent, const CompositeLinkItem &item) {
            const auto itemNode
                = W::add(parent, W::nameOrUnnamed(item.getName()), C::DETAIL_COMPOSITE_LINK.tag);
            W::property(
                itemNode, C::DETAIL_COMPOSITE_LINK_CHOICE, W::nameOf(item.getFlaggedLookup()));
            W::property(itemNode, C::DETAIL_COMPOSITE_LINK_NOTE, W::nameOf(item.getLookupItem()));
        });
    // This callback captures the writer because weighedText is called on the instance; the other
    // helpers are called on the class, so the neighbouring callbacks capture nothing.
    W::walk(node, C::DETAIL_COMPOSITE_MEASURES, record.getMeasureItems(),
        [&](const W::Node &parent, const CompositeMeasureItem &item) {
            // The kind and the first value already form the node's text, so only the second value
            // and the note follow as properties.
            const auto itemNode = W::add(parent,
                writer.weighedText(W::nameOf(item.getFlaggedLookup()), item.getFirstValue()),
                C::DETAIL_COMPOSITE_MEASURE.tag);
            W::property(itemNode, C::DETAIL_COMPOSITE_MEASURE_SECOND, item.getSecondValue());
            W::property(
                itemNode, C::DETAIL_COMPOSITE_MEASURE_NOTE, W::nameOf(item.getLookupItem()));
        });
    W::walk(node, C::DETAIL_COMPOSITE_GROUPS, record.getGroups(),
        [](const W::Node &parent, const NamedGroupRecord &group) {
            const auto groupNode = W::add(
                parent, W::nameOrUnnamed(group.getName()), C::DETAIL_COMPOSITE_GROUP_ITEM.tag);
            W::property(
                groupNode, C::DETAIL_COMPOSITE_GROUP_CHOICE, W::nameOf(group.getFlaggedLookup()));
            W::property(
                groupNode, C::DETAIL_COMPOSITE_GROUP_NOTE, W::nameOf(group.getLookupItem()));
            // Nested inside the group's callback so that the entries land below their own group's
            // node.
            W::walk(groupNode, C::DETAIL_COMPOSITE_GROUP_ENTRIES, group.getLookupRecords(),
                [](const W::Node &entries, const NamedLookupRecord &entry) {
                    const auto entryNode = W::add(entries, W::nameOrUnnamed(entry.getName()),
                        C::DETAIL_COMPOSITE_GROUP_ENTRY.tag);
                    W::property(
                        entryNode, C::DETAIL_COMPOSITE_GROUP_ENTRY_RATING, entry.getNumber());
                });
            // Pictures are only counted, not listed: a group with three shows 3, and one whose
            // list is null shows 0.
            const auto &pictures = group.getGroupItems();
            W::count(
                groupNode, C::DETAIL_COMPOSITE_GROUP_PICTURES, pictures ? pictures->size() : 0);
        });
}

} // namespace quillmere
