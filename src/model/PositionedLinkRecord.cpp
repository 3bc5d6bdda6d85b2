/*
 * Compares, prints, copies and orders a record that refers to other records in three ways: links
 * that it shares, parts that it owns and a list of items. Links are compared by identity and stay
 * shared in a copy, while parts are compared in depth and copied. The items count only in
 * deepEquals, which relies on fieldsEqual having checked the class. Equality is looser than all
 * this and needs only the id or the name.
 */
#include "model/PositionedLinkRecord.h"

#include "model/DetailProfileRecord.h"
#include "model/ImageRecord.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/KeyedTextRecord.h"
#include "model/LookupItem.h"
#include "model/ModelCompareUtil.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/RecordText.h"

namespace quillmere {

bool PositionedLinkRecord::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<PositionedLinkRecord>(other);
    if (!record)
        return false;
    // This record's own id picks the rule. With id 7 here, another record with id 7 is equal even
    // if its name differs; the name is read only when this id is absent.
    if (m_id)
        return ModelCompareUtil::samePresentInteger(m_id, record->m_id);
    return ModelCompareUtil::equalTexts(m_name, record->m_name);
}

std::size_t PositionedLinkRecord::hashCode() const
{
    // Equality goes by the id when this record has one and by the name otherwise,
    // so an equal record may differ in either: only the class is hashed.
    return hashFields<PositionedLinkRecord>();
}

QString PositionedLinkRecord::toString() const
{
    // Labels number the fields by kind, so "number2" is m_secondNumber and "link1" is m_firstLink.
    // The items are not printed.
    return RecordText("PositionedLinkRecord")
        .add("id", m_id)
        .add("number1", m_firstNumber)
        .add("name", m_name)
        .add("date1", m_firstDate)
        .add("date2", m_secondDate)
        .add("link1", m_firstLink)
        .add("link2", m_secondLink)
        .add("link3", m_thirdLink)
        .add("link4", m_fourthLink)
        .add("link5", m_fifthLink)
        .add("part1", m_firstPart)
        .add("number2", m_secondNumber)
        .add("number3", m_thirdNumber)
        .add("number4", m_fourthNumber)
        .add("number5", m_fifthNumber)
        .add("number6", m_sixthNumber)
        .add("part2", m_secondPart)
        .text();
}

bool PositionedLinkRecord::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    // The cast needs no check of its own: fieldsEqual returned true, so other is non-null and of
    // this class. Moving this line above that call would lose the guarantee.
    const auto &record = static_cast<const PositionedLinkRecord &>(*other);
    // The list is the one thing fieldsEqual leaves out, so records that differ only in their items
    // pass there and fail here.
    return ModelCompareUtil::equalRecordLists(m_items, record.m_items);
}

bool PositionedLinkRecord::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<PositionedLinkRecord>(other);
    // Unlike equals, this does not fall back on the name.
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool PositionedLinkRecord::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<PositionedLinkRecord>(other);
    if (!record)
        return false;
    using M = ModelCompareUtil;
    // Links go through equalRecordsIdentity and the two parts through equalRecordsDeep, so a
    // change inside a part makes the records differ. A new field must be added both here and in
    // copy.
    return M::equalIntegers(m_id, record->m_id)
        && M::equalIntegers(m_firstNumber, record->m_firstNumber)
        && M::equalTexts(m_name, record->m_name) && M::equalIntegers(m_position, record->m_position)
        && M::equalObjects(m_firstDate, record->m_firstDate)
        && M::equalObjects(m_secondDate, record->m_secondDate)
        && M::equalRecordsIdentity(m_firstLink, record->m_firstLink)
        && M::equalRecordsIdentity(m_secondLink, record->m_secondLink)
        && M::equalRecordsIdentity(m_thirdLink, record->m_thirdLink)
        && M::equalRecordsIdentity(m_fourthLink, record->m_fourthLink)
        && M::equalRecordsIdentity(m_fifthLink, record->m_fifthLink)
        && M::equalRecordsDeep(m_firstPart, record->m_firstPart)
        && M::equalIntegers(m_secondNumber, record->m_secondNumber)
        && M::equalIntegers(m_thirdNumber, record->m_thirdNumber)
        && M::equalIntegers(m_fourthNumber, record->m_fourthNumber)
        && M::equalIntegers(m_fifthNumber, record->m_fifthNumber)
        && M::equalIntegers(m_sixthNumber, record->m_sixthNumber)
        && M::equalRecordsDeep(m_secondPart, record->m_secondPart);
}

std::shared_ptr<PositionedLinkRecord> PositionedLinkRecord::copy() const
{
    auto copy = std::make_shared<PositionedLinkRecord>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_firstNumber = m_firstNumber;
    copy->m_name = m_name;
    copy->m_position = m_position;
    copy->m_firstDate = m_firstDate;
    copy->m_secondDate = m_secondDate;
    // The five links are taken over as pointers: the copy refers to the same linked records, and a
    // change to one of them is seen from both sides.
    copy->m_firstLink = m_firstLink;
    copy->m_secondLink = m_secondLink;
    copy->m_thirdLink = m_thirdLink;
    copy->m_fourthLink = m_fourthLink;
    copy->m_fifthLink = m_fifthLink;
    // Parts are owned, so the copy gets its own and can be edited without touching the original.
    copy->m_firstPart = ModelCompareUtil::copyRecord(m_firstPart);
    copy->m_secondNumber = m_secondNumber;
    copy->m_thirdNumber = m_thirdNumber;
    copy->m_fourthNumber = m_fourthNumber;
    copy->m_fifthNumber = m_fifthNumber;
    copy->m_sixthNumber = m_sixthNumber;
    copy->m_secondPart = ModelCompareUtil::copyRecord(m_secondPart);
    // The items are copied with the list helper, which keeps edits to the copy's items away from
    // this record.
    copy->m_items = ModelCompareUtil::copyRecordList(m_items);
    return copy;
}

int PositionedLinkRecord::compareTo(const PositionedLinkRecord &other) const
{
    // Calls compareTexts, not the variant that ignores case used by the named records. The id and
    // the position have no part in the order.
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int PositionedLinkRecord::compareTo(const platform::Object *other) const
{
    // The class has to be settled before the name can be read, so the object passes through
    // requireSameClass first.
    return compareTo(requireSameClass<PositionedLinkRecord>(other, "PositionedLinkRecord"));
}

} // namespace quillmere
