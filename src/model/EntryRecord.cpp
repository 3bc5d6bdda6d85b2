/*
 * Compares, prints, copies and orders an entry together with its child lists. equals and hashCode
 * use the id alone, fieldsEqual adds the related record and the dates, and deepEquals goes on to
 * the lists. A full copy is built in three steps: the plain fields through copyWithoutChildren,
 * then a copy of each list, then a pass that moves the copied measures from the source's link
 * records to the copy's own.
 */
#include "model/EntryRecord.h"

#include "model/CompositeRecord.h"
#include "model/DatedMeasureRecord.h"
#include "model/EntryCodedSpanItem.h"
#include "model/EntryDatedLinkItem.h"
#include "model/EntryLabelledDateItem.h"
#include "model/EntryLookupLinkItem.h"
#include "model/EntryLookupSetItem.h"
#include "model/EntryMeasureItem.h"
#include "model/ModelCompareUtil.h"
#include "model/PositionedImageItemB.h"
#include "model/PositionedLinkRecord.h"
#include "model/RecordText.h"

#include <algorithm>
#include <iterator>

namespace quillmere {

bool EntryRecord::equals(const platform::Object *other) const
{
    const auto *entry = asSameClass<EntryRecord>(other);
    return entry && ModelCompareUtil::equalIntegers(m_id, entry->m_id);
}

std::size_t EntryRecord::hashCode() const
{
    // The id is all that equals looks at, so it is all that may be hashed; setting a new id
    // changes the hash of an entry already held in a hashed container.
    return hashFields<EntryRecord>(m_id);
}

QString EntryRecord::toString() const
{
    return RecordText("EntryRecord")
        .add("id", m_id)
        .add("related", m_relatedRecord)
        .add("date1", m_firstDate)
        .add("date2", m_secondDate)
        .add("date3", m_thirdDate)
        .add("date4", m_fourthDate)
        .add("values", m_valueItems)
        .add("datedLinks", m_datedLinkItems)
        .add("lookupSets", m_lookupSetItems)
        .add("labelledDates", m_labelledDateItems)
        .add("codedSpans", m_codedSpanItems)
        .add("lookupLinks", m_lookupLinkItems)
        .add("linkRecords", m_linkRecords)
        .add("measures", m_measureItems)
        .text();
}

bool EntryRecord::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    // Valid only after fieldsEqual has passed, since that check rules out null and other classes.
    const auto &entry = static_cast<const EntryRecord &>(*other);
    using M = ModelCompareUtil;
    return M::equalRecordLists(m_valueItems, entry.m_valueItems)
        && M::equalRecordLists(m_datedLinkItems, entry.m_datedLinkItems)
        && M::equalRecordLists(m_lookupSetItems, entry.m_lookupSetItems)
        && M::equalRecordLists(m_labelledDateItems, entry.m_labelledDateItems)
        && M::equalRecordLists(m_codedSpanItems, entry.m_codedSpanItems)
        && M::equalRecordLists(m_lookupLinkItems, entry.m_lookupLinkItems)
        && M::equalRecordLists(m_linkRecords, entry.m_linkRecords)
        && M::equalRecordLists(m_imageItems, entry.m_imageItems)
        && M::equalRecordLists(m_measureItems, entry.m_measureItems);
}

bool EntryRecord::sameIdentity(const IEntity *other) const
{
    const auto *entry = asSameClass<EntryRecord>(other);
    return entry && ModelCompareUtil::samePresentInteger(m_id, entry->m_id);
}

bool EntryRecord::fieldsEqual(const IEntity *other) const
{
    const auto *entry = asSameClass<EntryRecord>(other);
    if (!entry)
        return false;
    using M = ModelCompareUtil;
    return M::equalIntegers(m_id, entry->m_id)
        && M::equalRecordsDeep(m_relatedRecord, entry->m_relatedRecord)
        && M::equalObjects(m_firstDate, entry->m_firstDate)
        && M::equalObjects(m_secondDate, entry->m_secondDate)
        && M::equalObjects(m_thirdDate, entry->m_thirdDate)
        && M::equalObjects(m_fourthDate, entry->m_fourthDate);
}

std::shared_ptr<EntryRecord> EntryRecord::copy() const
{
    auto copy = copyWithoutChildren();
    using M = ModelCompareUtil;
    copy->m_valueItems = M::copyRecordList(m_valueItems);
    copy->m_datedLinkItems = M::copyRecordList(m_datedLinkItems);
    copy->m_lookupSetItems = M::copyRecordList(m_lookupSetItems);
    copy->m_labelledDateItems = M::copyRecordList(m_labelledDateItems);
    copy->m_codedSpanItems = M::copyRecordList(m_codedSpanItems);
    copy->m_lookupLinkItems = M::copyRecordList(m_lookupLinkItems);
    copy->m_linkRecords = M::copyRecordList(m_linkRecords);
    copy->m_measureItems = M::copyRecordList(m_measureItems);
    copy->m_imageItems = M::copyRecordList(m_imageItems);
    // Has to come last: it reads the link and measure lists of the copy, and both must already be
    // filled with copies, or the measures would keep naming the source's links.
    copy->pointCopiedMeasuresAtOwnLinks(*this);
    return copy;
}

// A measure names one of its entry's link records by object. The copied measures still name the
// source's ones, so a copy would see later edits of the source's links (and keep them alive):
// point each at the copied link in the same place.
void EntryRecord::pointCopiedMeasuresAtOwnLinks(const EntryRecord &source)
{
    // An absent list leaves nothing to redirect, and the dereferences below need all three lists
    // to be present.
    if (!m_measureItems || !m_linkRecords || !source.m_linkRecords)
        return;
    const RecordList<PositionedLinkRecord> &sourceLinks = source.m_linkRecords;
    for (const auto &item : *m_measureItems) {
        // Null entries and measures without a first link stay as they are.
        if (!item || !item->getFirstLink())
            continue;
        // Compares the shared pointers, so a link matches only if it is the same object; another
        // link with an equal id does not count. If one object is listed twice, its first place is
        // taken.
        const auto place
            = std::find(sourceLinks->begin(), sourceLinks->end(), item->getFirstLink());
        // Relies on the copied list having the same order and length as the source's. With source
        // links [A, B, C] and a measure naming B, the distance is 1 and the measure gets the
        // copy's element 1. A link that is not in the source's list stays shared with the source.
        if (place != sourceLinks->end())
            item->setFirstLink(m_linkRecords->at(std::distance(sourceLinks->begin(), place)));
    }
}

std::shared_ptr<EntryRecord> EntryRecord::copyWithoutChildren() const
{
    auto copy = std::make_shared<EntryRecord>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    // Shared with the source, not duplicated, so an edit of the related record shows through both
    // entries.
    copy->m_relatedRecord = m_relatedRecord;
    copy->m_firstDate = m_firstDate;
    copy->m_secondDate = m_secondDate;
    copy->m_thirdDate = m_thirdDate;
    copy->m_fourthDate = m_fourthDate;
    return copy;
}

int EntryRecord::compareTo(const EntryRecord &other) const
{
    // The second dates are consulted only on a tie. Entries first dated 1 March and 2 March are
    // ordered at once; two entries both first dated 1 March at the same time fall through to the
    // second date.
    const int byFirstDate = ModelCompareUtil::compareDateTimes(m_firstDate, other.m_firstDate);
    if (byFirstDate != 0)
        return byFirstDate;
    return ModelCompareUtil::compareDateTimes(m_secondDate, other.m_secondDate);
}

int EntryRecord::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<EntryRecord>(other, "EntryRecord"));
}

} // namespace quillmere
