#include "platform/ui/forms/LayoutData.h"

#include <QLayout>
#include <QVariant>
#include <QWidget>

namespace quillmere::platform {

namespace {

constexpr const char *LAYOUT_DATA_PROPERTY = "quillmereLayoutData";

} // namespace

LayoutData LayoutData::of(const QWidget *control)
{
    if (!control)
        return {};
    return control->property(LAYOUT_DATA_PROPERTY).value<LayoutData>();
}

void setLayoutData(QWidget *control, const LayoutData &data)
{
    if (!control)
        return;
    control->setProperty(LAYOUT_DATA_PROPERTY, QVariant::fromValue(data));
    // A hidden control that keeps its cell does not pass its geometry change
    // on to its parent by itself.
    if (QWidget *parent = control->parentWidget(); parent && parent->layout())
        parent->layout()->invalidate();
    control->updateGeometry();
}

} // namespace quillmere::platform
