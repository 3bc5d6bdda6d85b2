#pragma once

#include "platform/ui/viewers/ElementList.h"

#include <QCollator>

namespace quillmere::platform {

class StructuredViewer;

// Orders a viewer's elements: by category first, then by the text the viewer
// shows for them (its first column), compared with a collator. The viewer
// sorts inside its model, so a row's index is its displayed position.
class ViewerComparator
{
public:
    ViewerComparator();
    explicit ViewerComparator(const QCollator &collator);
    virtual ~ViewerComparator() = default;

    // Elements of a lower category come first; 0 for every element by default.
    virtual int category(const ObjectPtr &element) const;

    // Negative, zero or positive as e1 comes before, with or after e2.
    virtual int compare(
        const StructuredViewer *viewer, const ObjectPtr &e1, const ObjectPtr &e2) const;

    // A stable sort of the elements by compare().
    void sort(const StructuredViewer *viewer, ElementList &elements) const;

protected:
    const QCollator &collator() const { return m_collator; }

private:
    QCollator m_collator;
};

} // namespace quillmere::platform
