#include "platform/ui/viewers/ViewerComparator.h"

#include "platform/ui/viewers/StructuredViewer.h"

#include <algorithm>

namespace quillmere::platform {

ViewerComparator::ViewerComparator() = default;

ViewerComparator::ViewerComparator(const QCollator &collator)
    : m_collator(collator)
{ }

int ViewerComparator::category(const ObjectPtr &element) const
{
    (void)element;
    return 0;
}

int ViewerComparator::compare(
    const StructuredViewer *viewer, const ObjectPtr &e1, const ObjectPtr &e2) const
{
    const int category1 = category(e1);
    const int category2 = category(e2);
    if (category1 != category2)
        return category1 < category2 ? -1 : 1;
    const QString name1 = viewer ? viewer->getElementText(e1) : (e1 ? e1->toString() : QString());
    const QString name2 = viewer ? viewer->getElementText(e2) : (e2 ? e2->toString() : QString());
    return m_collator.compare(name1, name2);
}

void ViewerComparator::sort(const StructuredViewer *viewer, ElementList &elements) const
{
    std::stable_sort(elements.begin(), elements.end(),
        [&](const ObjectPtr &a, const ObjectPtr &b) { return compare(viewer, a, b) < 0; });
}

} // namespace quillmere::platform
