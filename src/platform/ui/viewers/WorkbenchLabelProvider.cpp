/*
 * Looks up the element's adapter on each call and hands the element back to it for the answer;
 * without an adapter, the image is a null icon.
 */
#include "platform/ui/viewers/WorkbenchLabelProvider.h"

#include "platform/ui/viewers/IWorkbenchAdapter.h"

namespace quillmere::platform {

QString WorkbenchLabelProvider::getText(const ObjectPtr &element) const
{
    const auto adapter = IWorkbenchAdapter::of(element);
    return adapter ? adapter->getLabel(element) : QString();
}

QIcon WorkbenchLabelProvider::getImage(const ObjectPtr &element) const
{
    const auto adapter = IWorkbenchAdapter::of(element);
    return adapter ? adapter->getImage(element) : QIcon();
}

} // namespace quillmere::platform
