/*
 * Loads one entry and writes its details as nodes and properties below a given root. load()
 * fetches the entry, and layOut() then adds one record node and hangs everything else below it:
 * the single values first, then the summary lines, then one branch for each child list. The text
 * of a measure may need the entry's own member list, so memberName() gets the whole entry and not
 * the item alone.
 */
#include "workbench/DatedRecordTreeBuilder.h"

#include "core/ChildSummaryTextBuilder.h"
#include "model/CompositeRecord.h"
#include "model/DatedMeasureRecord.h"
#include "model/EntryCodedSpanItem.h"
#include "model/EntryLabelledDateItem.h"
#include "model/EntryLookupLinkItem.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupF.h"
#include "model/PositionedLinkRecord.h"
#include "persistence/ChangeDaoConstants.h"

namespace quillmere {

using W = DetailTreeWriter;
using C = AppConstants;

namespace {

// A measure's member is stored by id alone; its name is the entry's own member's.
std::optional<QString> memberName(const EntryMeasureItem &item, const EntryRecord &entry)
{
    const auto &member = item.getFirstLink();
    if (!member)
        return std::nullopt;
    // A name that the link itself carries wins; the entry's members are searched only when it has
    // none.
    if (member->getName())
        return member->getName();
    // The test for an id keeps a candidate without one from matching a member link that has none
    // either.
    if (const auto &members = entry.getLinkRecords())
        for (const auto &candidate : *members)
            if (candidate->getId() && candidate->getId() == member->getId())
                return candidate->getName();
    return std::nullopt;
}

} // namespace

std::shared_ptr<EntryRecord> DatedRecordTreeBuilder::load(
    ResultRowReader &connection, const RecordRegistry &registry, int32_t id) const
{
    return ChangeDaoConstants::get().CHILD_COLLECTION_SYNC.load(connection, id, registry);
}

void DatedRecordTreeBuilder::layOut(const DetailTreeWriter &writer,
    const DetailTreeWriter::Node &root, const EntryRecord &entry) const
{
    // A missing or invalid first date gives the record node an empty label, but the node is still
    // added because all the rest hangs below it.
    const auto &firstDate = entry.getFirstDate();
    const auto node = W::add(root,
        firstDate && firstDate->isValid()
            ? writer.dateAndTimeText(*firstDate, entry.getSecondDate())
            : QString(),
        C::DETAIL_TAG_RECORD);
    W::property(node, C::DETAIL_ENTRY_RELATED, W::nameOf(entry.getRelatedRecord()));
    writer.date(node, C::DETAIL_ENTRY_THIRD_DATE, entry.getThirdDate());
    writer.date(node, C::DETAIL_ENTRY_FOURTH_DATE, entry.getFourthDate());

    const bool metric = writer.isMetric();
    // One build() call gives both lines: index 0 goes to the weights and index 1 to the others.
    // The measure and lookup summaries below take index 1 alone. An entry without the list gets no
    // summary property at all.
    if (entry.getValueItems()) {
        const auto lines = ChildSummaryTextBuilder::build(entry.getValueItems(), metric);
        W::property(node, C::DETAIL_ENTRY_VALUE_WEIGHTS, std::optional(lines[0]));
        W::property(node, C::DETAIL_ENTRY_VALUE_OTHERS, std::optional(lines[1]));
    }
    if (entry.getMeasureItems())
        W::property(node, C::DETAIL_ENTRY_MEASURE_COUNTS,
            std::optional(ChildSummaryTextBuilder::build(entry.getMeasureItems(), metric)[1]));
    if (entry.getLookupLinkItems())
        W::property(node, C::DETAIL_ENTRY_LOOKUP_AMOUNTS,
            std::optional(ChildSummaryTextBuilder::build(entry.getLookupLinkItems(), metric)[1]));

    // The callbacks capture by reference, which relies on walk() calling them before layOut()
    // returns.
    W::walk(node, C::DETAIL_ENTRY_MEASURES, entry.getMeasureItems(),
        [&](const W::Node &parent, const EntryMeasureItem &item) {
            const auto itemNode = W::add(parent,
                writer.weighedText(memberName(item, entry), item.getFirstMeasure()),
                C::DETAIL_ENTRY_MEASURE.tag);
            W::property(itemNode, C::DETAIL_ENTRY_MEASURE_KIND, W::nameOf(item.getSecondLink()));
            W::property(itemNode, C::DETAIL_ENTRY_MEASURE_NOTE, item.getText());
            writer.date(itemNode, C::DETAIL_ENTRY_MEASURE_DATE, item.getDate());
        });
    W::walk(node, C::DETAIL_ENTRY_MEMBERS, entry.getLinkRecords(),
        [](const W::Node &parent, const PositionedLinkRecord &member) {
            W::add(parent, W::nameOrUnnamed(member.getName()), C::DETAIL_ENTRY_MEMBER.tag);
        });
    W::walk(node, C::DETAIL_ENTRY_LABELLED, entry.getLabelledDateItems(),
        [&](const W::Node &parent, const EntryLabelledDateItem &item) {
            // A missing text leaves the label empty here and for the spans, whereas the members
            // above go through nameOrUnnamed().
            const auto itemNode = W::add(
                parent, item.getText().value_or(QString()), C::DETAIL_ENTRY_LABELLED_ITEM.tag);
            writer.date(itemNode, C::DETAIL_ENTRY_LABELLED_DATE, item.getDate());
        });
    W::walk(node, C::DETAIL_ENTRY_SPANS, entry.getCodedSpanItems(),
        [&](const W::Node &parent, const EntryCodedSpanItem &item) {
            const auto itemNode
                = W::add(parent, item.getText().value_or(QString()), C::DETAIL_ENTRY_SPAN.tag);
            const auto start = item.getFirstDate();
            const auto end = item.getSecondDate();
            // An open span keeps its separator: a start alone gives the start and the separator,
            // an end alone the separator and the end. With neither date the property is left out,
            // so a bare separator is not shown.
            if (start || end)
                W::property(itemNode, C::DETAIL_ENTRY_SPAN_PERIOD,
                    std::optional((start ? writer.dateText(*start) : QString())
                        + QLatin1String(C::DETAIL_SPAN_SEPARATOR)
                        + (end ? writer.dateText(*end) : QString())));
        });
}

} // namespace quillmere
