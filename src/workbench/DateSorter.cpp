/*
 * Compares two entry nodes by the first dates of their records and leaves every other pair to the
 * base sorter.
 */
#include "workbench/DateSorter.h"

#include "model/EntryRecordNode.h"

namespace quillmere {

int DateSorter::compare(const platform::StructuredViewer *viewer, const platform::ObjectPtr &e1,
    const platform::ObjectPtr &e2) const
{
    const auto *first = dynamic_cast<const EntryRecordNode *>(e1.get());
    const auto *second = dynamic_cast<const EntryRecordNode *>(e2.get());
    if (!first || !second || !first->getRecord() || !second->getRecord())
        return ViewerSorter::compare(viewer, e1, e2);
    const auto &a = first->getRecord()->getFirstDate();
    const auto &b = second->getRecord()->getFirstDate();
    // Two empty optionals compare equal, so two undated entries tie here and at most one date is
    // missing below.
    if (a == b)
        return 0;
    if (!a)
        return -1;
    if (!b)
        return 1;
    return *a < *b ? -1 : 1;
}

} // namespace quillmere
