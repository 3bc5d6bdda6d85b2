#pragma once

#include "platform/ui/workbench/TextEditHandler.h"

namespace quillmere {

// Cut, copy or paste on the focused text field of a form editor, enabled from
// the editor's edit state (EditStateSourceProvider): cut and copy while the
// field has selected text, paste while the clipboard offers text. Each form
// editor activates one per command on its site, so they serve while it is active.
class EditCommandHandler : public platform::TextEditHandler
{
public:
    // Cut, Copy or Paste.
    explicit EditCommandHandler(Operation operation);

    bool isEnabled(const platform::EvaluationContext &context) const override;

private:
    Operation m_operation;
};

} // namespace quillmere
