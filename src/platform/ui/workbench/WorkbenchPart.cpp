#include "platform/ui/workbench/WorkbenchPart.h"

#include "platform/ui/workbench/PartSite.h"

namespace quillmere::platform {

WorkbenchPart::WorkbenchPart() = default;

WorkbenchPart::~WorkbenchPart() = default;

void WorkbenchPart::setFocus()
{
    if (!m_container)
        return;
    const auto children = m_container->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->focusPolicy() != Qt::NoFocus && child->isEnabled()) {
            child->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    m_container->setFocus(Qt::OtherFocusReason);
}

void WorkbenchPart::setPartName(const QString &name)
{
    if (name == m_partName)
        return;
    m_partName = name;
    firePropertyChange(PROP_TITLE);
}

void WorkbenchPart::setTitleToolTip(const QString &toolTip)
{
    if (toolTip == m_titleToolTip)
        return;
    m_titleToolTip = toolTip;
    firePropertyChange(PROP_TITLE);
}

void WorkbenchPart::setTitleIconName(const QString &iconName)
{
    if (iconName == m_titleIconName)
        return;
    m_titleIconName = iconName;
    firePropertyChange(PROP_TITLE);
}

} // namespace quillmere::platform
