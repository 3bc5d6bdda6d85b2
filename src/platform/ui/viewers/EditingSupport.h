#pragma once

#include "platform/base/Object.h"
#include "platform/ui/viewers/CellEditor.h"

#include <QVariant>

#include <memory>

namespace quillmere::platform {

class StructuredViewer;

// Makes one column of a viewer editable: whether an element's cell can be
// edited, with which cell editor, the value the editor starts from, and what
// to do with the value the user entered (usually: store it in the element and
// call getViewer()->update(element)).
class EditingSupport
{
public:
    explicit EditingSupport(StructuredViewer *viewer)
        : m_viewer(viewer)
    { }
    virtual ~EditingSupport() = default;

    virtual bool canEdit(const ObjectPtr &element) const = 0;
    virtual std::shared_ptr<CellEditor> getCellEditor(const ObjectPtr &element) const = 0;
    virtual QVariant getValue(const ObjectPtr &element) const = 0;
    virtual void setValue(const ObjectPtr &element, const QVariant &value) = 0;

    StructuredViewer *getViewer() const { return m_viewer; }

private:
    StructuredViewer *m_viewer;
};

} // namespace quillmere::platform
