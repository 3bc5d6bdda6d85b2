/*
 * Loads a detail profile together with what it refers to and lays it out in two parts. First come
 * the single values, each as a line below the record node that is left out when the value is
 * absent. Then comes a count node for the linked items, which is added even for 0 items and holds
 * one line for each of them.
 */
#include "workbench/DetailTreeBuilderF.h"

#include "model/CodedFlaggedLookup.h"
#include "model/DetailProfileRecord.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/FlaggedLookupE.h"
#include "model/LookupItem.h"
#include "model/RecordLink.h"
#include "persistence/ChangeDaoConstants.h"

namespace quillmere {

using W = DetailTreeWriter;

std::shared_ptr<DetailProfileRecord> DetailTreeBuilderF::load(
    ResultRowReader &connection, const RecordRegistry &registry, int32_t id) const
{
    // The registry is handed on to the DAO's load().
    return ChangeDaoConstants::get().COMPOSITE_CHANGE_DAO.load(connection, id, registry);
}

void DetailTreeBuilderF::layOut(const DetailTreeWriter &, const DetailTreeWriter::Node &root,
    const DetailProfileRecord &record) const
{
    using C = AppConstants;
    const auto node = W::add(root, record.getName().value_or(QString()), C::DETAIL_TAG_RECORD);
    // A link contributes only the name of the record it points to; without a record or a name, the
    // line is missing.
    W::property(node, C::DETAIL_PROFILE_FIRST_LINK, W::nameOf(record.getFirstLink()));
    W::property(node, C::DETAIL_PROFILE_SECOND_LINK, W::nameOf(record.getSecondLink()));
    W::property(node, C::DETAIL_PROFILE_THIRD_LINK, W::nameOf(record.getThirdLink()));
    W::property(node, C::DETAIL_PROFILE_FOURTH_LINK, W::nameOf(record.getFourthLink()));
    W::property(node, C::DETAIL_PROFILE_SECOND_TEXT, record.getSecondText());
    W::property(node, C::DETAIL_PROFILE_THIRD_TEXT, record.getThirdText());
    W::property(node, C::DETAIL_PROFILE_FOURTH_TEXT, record.getFourthText());
    W::property(node, C::DETAIL_PROFILE_FIFTH_TEXT, record.getFifthText());
    W::property(node, C::DETAIL_PROFILE_SIXTH_TEXT, record.getSixthText());
    W::property(node, C::DETAIL_PROFILE_FIRST_NUMBER, record.getFirstNumber());
    W::property(node, C::DETAIL_PROFILE_SECOND_NUMBER, record.getSecondNumber());
    W::property(node, C::DETAIL_PROFILE_NOTE, W::nameOf(record.getSecondPart()));

    // A null list is treated as one of size 0, and the return after the count node protects the
    // loop from it.
    const auto &items = record.getFirstItems();
    const std::size_t size = items ? items->size() : 0;
    const auto countNode = W::count(node, C::DETAIL_PROFILE_ITEMS, size);
    if (size < 1)
        return;
    for (const auto &item : *items) {
        // The unnamed text stands in when the linked record or its name is absent.
        const QString name
            = W::nameOf(item->getLinkedRecord()).value_or(C::translated(C::DETAIL_UNNAMED));
        const auto &value = item->getValue();
        // An item with a value reads like a property, with the name in place of the label: "Salt"
        // with 2 gives "Salt: 2". Without a value the name stands alone. Both texts go into one
        // arg() call, so a "%2" within a name is not taken for a place marker.
        W::add(countNode,
            value ? C::translated(C::DETAIL_PROPERTY).arg(name, QString::number(*value)) : name,
            C::DETAIL_PROFILE_ITEM.tag);
    }
}

} // namespace quillmere
