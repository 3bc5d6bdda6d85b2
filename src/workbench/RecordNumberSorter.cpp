/*
 * Sorts numbered records by the numbers read from them through a fixed list of record classes.
 * compare() calls numberOf() for both elements, and numberOf() tries one cast after another until
 * a class fits. The sorter keeps no state of its own.
 */
#include "workbench/RecordNumberSorter.h"

#include "model/CompositeLinkItem.h"
#include "model/CompositeRecord.h"
#include "model/KeyedTextRecord.h"
#include "model/LookupGroupMember.h"
#include "model/NamedCodeRecord.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "platform/base/Logger.h"

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.RecordNumberSorter");
    return logger;
}

template<typename... Records>
std::optional<int32_t> firstNumber(const platform::Object *element)
{
    std::optional<int32_t> number;
    // The fold over || stops at the first class that matches, even if that record's number is
    // empty; a null element matches none and gives an empty result.
    const bool found = (([&] {
        if (const auto *record = dynamic_cast<const Records *>(element)) {
            number = record->getNumber();
            return true;
        }
        return false;
    }()) || ...);
    (void)found;
    return number;
}

} // namespace

std::optional<int32_t> RecordNumberSorter::numberOf(const platform::ObjectPtr &element)
{
    return firstNumber<CompositeLinkItem, CompositeRecord, KeyedTextRecord, LookupGroupMember,
        NamedCodeRecord, NamedGroupRecord, NamedLookupRecord>(element.get());
}

int RecordNumberSorter::compare(const platform::StructuredViewer *viewer,
    const platform::ObjectPtr &e1, const platform::ObjectPtr &e2) const
{
    (void)viewer;
    const auto first = numberOf(e1);
    const auto second = numberOf(e2);
    if (!first || !second) {
        LOG4CXX_WARN(log(), "A record without a number cannot be sorted by it");
        return 0;
    }
    // Comparing instead of subtracting cannot overflow for numbers far apart: 3 against 7 gives
    // -1, 7 against 3 gives 1.
    if (*first < *second)
        return -1;
    return *first == *second ? 0 : 1;
}

} // namespace quillmere
