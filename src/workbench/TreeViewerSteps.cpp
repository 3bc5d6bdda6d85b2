/*
 * Passes tree changes on to the viewer when there is one, and checks record ids for the
 * synchronisers.
 */
#include "workbench/TreeViewerSteps.h"

#include "platform/base/Logger.h"
#include "platform/ui/viewers/TreeViewer.h"

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.TreeViewerSteps");
    return logger;
}

} // namespace

void TreeViewerSteps::add(platform::TreeViewer *viewer, const platform::ObjectPtr &parent,
    const platform::ObjectPtr &added, const platform::ObjectPtr &shown)
{
    if (!viewer)
        return;
    // The order matters: the element has to be in the viewer before `shown`, which may be the
    // element itself or a child of it, can be expanded and selected.
    viewer->add(parent, added);
    viewer->setExpandedState(shown, true);
    viewer->setSelection(platform::ElementList { shown }, true);
}

void TreeViewerSteps::remove(platform::TreeViewer *viewer, const platform::ObjectPtr &element)
{
    if (viewer)
        viewer->remove(element);
}

void TreeViewerSteps::refresh(platform::TreeViewer *viewer, const platform::ObjectPtr &element)
{
    if (viewer)
        viewer->refresh(element);
}

void TreeViewerSteps::setInput(platform::TreeViewer *viewer, const platform::ObjectPtr &input)
{
    if (viewer)
        viewer->setInput(input);
}

// Returns the id as given, so the caller still has to test it and stop when it is absent; only the
// warning is made here.
std::optional<int32_t> TreeViewerSteps::idOf(
    const std::optional<int32_t> &id, const char *className, const QString &action)
{
    if (!id)
        LOG4CXX_WARN(log(),
            "A " << className << " without an id cannot be " << action.toStdString() << " here");
    return id;
}

} // namespace quillmere
