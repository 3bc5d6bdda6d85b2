#pragma once

#include "platform/base/Object.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace quillmere::platform {

class StructuredViewer;

// Hands a viewer's first selected element (null when nothing is selected) to
// its owner's model whenever the selection changes, then runs the owner's
// follow-up step (mark the editing context changed, update the details).
// An element of another type than the model expects arrives as null. Owned
// by its Qt parent.
class SelectionToModelListener : public QObject
{
    Q_OBJECT

public:
    using Store = std::function<void(const ObjectPtr &)>;

    SelectionToModelListener(
        StructuredViewer *viewer, Store store, std::function<void()> then, QObject *parent);

    // A listener whose store takes a T.
    template<typename T>
    static SelectionToModelListener *of(StructuredViewer *viewer,
        std::function<void(const std::shared_ptr<T> &)> store, std::function<void()> then,
        QObject *parent)
    {
        return new SelectionToModelListener(
            viewer,
            [store = std::move(store)](
                const ObjectPtr &element) { store(std::dynamic_pointer_cast<T>(element)); },
            std::move(then), parent);
    }

    void selectionChanged() const;

private:
    QPointer<StructuredViewer> m_viewer;
    Store m_store;
    std::function<void()> m_then;
};

} // namespace quillmere::platform
