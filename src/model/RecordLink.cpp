#include "model/RecordLink.h"

#include "model/CodedFlaggedLookup.h"
#include "model/DetailProfileRecord.h"
#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

namespace {

// Compares the ids of two linked records. An absent link is compared like any
// absent field (both absent equal, one absent unequal), so that equality never
// fails on a link that has lost or not yet got its record.
bool linkedIdsEqual(
    const std::shared_ptr<DetailProfileRecord> &a, const std::shared_ptr<DetailProfileRecord> &b)
{
    if (!a || !b)
        return !a && !b;
    return ModelCompareUtil::equalIntegers(a->getId(), b->getId());
}

// Identity needs both linked records and both their ids: a link without its
// record names nothing, like a record without an id.
bool linkedIdsSame(
    const std::shared_ptr<DetailProfileRecord> &a, const std::shared_ptr<DetailProfileRecord> &b)
{
    return a && b && ModelCompareUtil::samePresentInteger(a->getId(), b->getId());
}

} // namespace

bool RecordLink::equals(const platform::Object *other) const
{
    const auto *link = asSameClass<RecordLink>(other);
    return link && ModelCompareUtil::equalIntegers(m_id, link->m_id)
        && ModelCompareUtil::equalRecordsDeep(m_linkedRecord, link->m_linkedRecord);
}

std::size_t RecordLink::hashCode() const
{
    // The linked record is compared in full; the id alone keeps equal links alike.
    return hashFields<RecordLink>(m_id);
}

QString RecordLink::toString() const
{
    return RecordText("RecordLink")
        .add("id", m_id)
        .add("record", m_linkedRecord)
        .add("value", m_value)
        .add("lookup", m_codedLookup)
        .text();
}

bool RecordLink::sameIdentity(const IEntity *other) const
{
    const auto *link = asSameClass<RecordLink>(other);
    return link && ModelCompareUtil::equalIntegers(m_id, link->m_id)
        && linkedIdsSame(m_linkedRecord, link->m_linkedRecord);
}

bool RecordLink::fieldsEqual(const IEntity *other) const
{
    const auto *link = asSameClass<RecordLink>(other);
    return link && ModelCompareUtil::equalIntegers(m_id, link->m_id)
        && linkedIdsEqual(m_linkedRecord, link->m_linkedRecord)
        && ModelCompareUtil::equalFloats(m_value, link->m_value)
        && ModelCompareUtil::equalRecordsFields(m_codedLookup, link->m_codedLookup);
}

std::shared_ptr<RecordLink> RecordLink::copy() const
{
    auto copy = std::make_shared<RecordLink>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_linkedRecord = m_linkedRecord;
    copy->m_codedLookup = m_codedLookup;
    copy->m_value = m_value;
    return copy;
}

int RecordLink::compareTo(const RecordLink &other) const
{
    if (!m_linkedRecord || !other.m_linkedRecord)
        throw platform::NullValueError(QStringLiteral("RecordLink without a linked record"));
    return m_linkedRecord->compareTo(*other.m_linkedRecord);
}

int RecordLink::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<RecordLink>(other, "RecordLink"));
}

} // namespace quillmere
