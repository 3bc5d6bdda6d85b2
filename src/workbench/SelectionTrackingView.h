#pragma once

#include "platform/base/EventAdmin.h"
#include "platform/base/Object.h"
#include "platform/ui/workbench/ISelection.h"
#include "platform/ui/workbench/ListenerList.h"
#include "platform/ui/workbench/ViewPart.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace quillmere {

namespace platform {
class StructuredSelection;
class TreeViewer;
class WorkbenchPart;
} // namespace platform

class DetailTreeBuilder;
class RecordKey;
class SelectionTrackingView;

// Hears the window's selection for its view.
class ViewSelectionListener
{
public:
    explicit ViewSelectionListener(SelectionTrackingView &view)
        : m_view(&view)
    { }
    void operator()(platform::WorkbenchPart *part, const platform::SelectionPtr &selection) const;

private:
    SelectionTrackingView *m_view;
};

// Hears the changes of one record class and has the view rebuild its tree when
// the shown record is the changed one.
class DetailRefreshEventHandler
{
public:
    DetailRefreshEventHandler(SelectionTrackingView &view, std::type_index kind)
        : m_view(&view)
        , m_kind(kind)
    { }
    void operator()(const platform::Event &event) const;

private:
    SelectionTrackingView *m_view;
    std::type_index m_kind;
};

// Shows the details of the record selected anywhere in the window: the first
// selected element is turned into a RecordKey (through its adapter), and the
// detail tree builder of the key's record class builds the tree. The view
// follows the change events of the seven record classes it shows and rebuilds
// the tree when the shown record changes; after another database was opened
// it shows nothing. It offers no selection of its own, so that a click in it
// keeps what it shows.
//
// Selection and event work runs on the UI thread. A failure while building a
// tree is logged and shown in the status line; the previous tree stays.
class SelectionTrackingView : public platform::ViewPart
{
    Q_OBJECT

public:
    SelectionTrackingView();
    ~SelectionTrackingView() override;

    void createPartControl(QWidget *parent) override;
    void dispose() override;
    void setFocus() override { }

    void handleSelection(const platform::SelectionPtr &selection);
    void showSelection(const platform::StructuredSelection &selection);
    void showElement(const platform::ObjectPtr &element);
    std::shared_ptr<const RecordKey> toElementRef(const platform::ObjectPtr &element);
    // Shows the tree of the ref's record; null clears the view.
    void showElementRef(const std::shared_ptr<const RecordKey> &ref);

    const std::shared_ptr<const RecordKey> &getCurrentElement() const { return m_currentElement; }
    const DetailTreeBuilder *getBuilder() const { return m_builder.get(); }
    platform::TreeViewer *getViewer() const { return m_viewer; }

private:
    friend class DetailRefreshEventHandler;

    void handleEvent(std::type_index kind, const platform::Event &event);
    void clear();
    // Runs the work and reports what fails instead of passing it on.
    void guarded(const char *what, const std::function<void()> &work);

    std::unique_ptr<DetailTreeBuilder> m_builder;
    std::vector<platform::EventSubscription> m_registrations;
    platform::ListenerRegistration m_selectionRegistration;
    QPointer<platform::TreeViewer> m_viewer;
    std::shared_ptr<const RecordKey> m_currentElement;
};

} // namespace quillmere
