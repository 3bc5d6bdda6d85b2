/*
 * Splits FILL_GRAB into plain FILL and a grab flag, and looks up a control's data.
 */
#include "platform/ui/forms/TableWrapData.h"

#include "platform/ui/forms/LayoutData.h"

namespace quillmere::platform {

// The initializers read the parameters, which hide the members of the same name, so the grab flags
// still see FILL_GRAB.
TableWrapData::TableWrapData(Align align, Align valign, int rowspan, int colspan)
    : align(align == FILL_GRAB ? FILL : align)
    , valign(valign == FILL_GRAB ? FILL : valign)
    , rowspan(rowspan)
    , colspan(colspan)
    , grabHorizontal(align == FILL_GRAB)
    , grabVertical(valign == FILL_GRAB)
{ }

TableWrapData TableWrapData::of(const QWidget *control)
{
    const LayoutData data = LayoutData::of(control);
    return data.tableWrap() ? *data.tableWrap() : TableWrapData();
}

} // namespace quillmere::platform
