#include "platform/ui/forms/GridData.h"

#include "platform/ui/forms/LayoutData.h"

namespace quillmere::platform {

GridData::GridData(Style style)
{
    if (style & VERTICAL_ALIGN_BEGINNING)
        verticalAlignment = BEGINNING;
    if (style & VERTICAL_ALIGN_CENTER)
        verticalAlignment = CENTER;
    if (style & VERTICAL_ALIGN_FILL)
        verticalAlignment = FILL;
    if (style & VERTICAL_ALIGN_END)
        verticalAlignment = END;
    if (style & HORIZONTAL_ALIGN_BEGINNING)
        horizontalAlignment = BEGINNING;
    if (style & HORIZONTAL_ALIGN_CENTER)
        horizontalAlignment = CENTER;
    if (style & HORIZONTAL_ALIGN_FILL)
        horizontalAlignment = FILL;
    if (style & HORIZONTAL_ALIGN_END)
        horizontalAlignment = END;
    grabExcessHorizontalSpace = style.testFlag(GRAB_HORIZONTAL);
    grabExcessVerticalSpace = style.testFlag(GRAB_VERTICAL);
}

GridData::GridData(Alignment horizontal, Alignment vertical, bool grabHorizontal, bool grabVertical,
    int horizontalSpan, int verticalSpan)
    : horizontalAlignment(horizontal)
    , verticalAlignment(vertical)
    , grabExcessHorizontalSpace(grabHorizontal)
    , grabExcessVerticalSpace(grabVertical)
    , horizontalSpan(horizontalSpan)
    , verticalSpan(verticalSpan)
{ }

GridData::GridData(int widthHint, int heightHint)
    : widthHint(widthHint)
    , heightHint(heightHint)
{ }

GridData GridData::of(const QWidget *control)
{
    const LayoutData data = LayoutData::of(control);
    return data.grid() ? *data.grid() : GridData();
}

} // namespace quillmere::platform
