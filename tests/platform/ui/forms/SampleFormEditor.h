#pragma once

#include "platform/ui/forms/FormEditor.h"

class QWidget;

namespace quillmere::platform::sample {

// A form editor with one page laid out the way the program's record pages
// are: a two-column body holding a title-and-note section, a section of
// labelled fields and a section with a table and its column of buttons. The
// controls a test looks at have object names.
class SampleFormEditor : public FormEditor
{
protected:
    void addPages() override;
};

} // namespace quillmere::platform::sample
