/*
 * Looks up the element's workbench adapter on each call and passes the question on, keeping no
 * state of its own. An element without an adapter has a null parent.
 */
#include "platform/ui/viewers/BaseWorkbenchContentProvider.h"

#include "platform/ui/viewers/IWorkbenchAdapter.h"

namespace quillmere::platform {

ElementList BaseWorkbenchContentProvider::getElements(const ObjectPtr &input) const
{
    return getChildren(input);
}

ElementList BaseWorkbenchContentProvider::getChildren(const ObjectPtr &parentElement) const
{
    const auto adapter = IWorkbenchAdapter::of(parentElement);
    return adapter ? adapter->getChildren(parentElement) : ElementList {};
}

ObjectPtr BaseWorkbenchContentProvider::getParent(const ObjectPtr &element) const
{
    const auto adapter = IWorkbenchAdapter::of(element);
    return adapter ? adapter->getParent(element) : nullptr;
}

bool BaseWorkbenchContentProvider::hasChildren(const ObjectPtr &element) const
{
    // Fetches the whole child list just to test it, so an adapter's getChildren should be cheap.
    return !getChildren(element).empty();
}

} // namespace quillmere::platform
