#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

#include <QPointer>

namespace quillmere {

namespace platform {
class SourceProviderService;
}

// The standard delete command on the focused single-line text field: the
// selected text goes, every character before and after it stays, and the
// caret stands where the selection began. The edit-state source provider,
// when one is registered, then hears whether the field still holds text.
// Enabled while the focused field is editable and has selected text, so the
// Delete key keeps its own meaning everywhere else.
class DeleteTextHandler : public platform::AbstractHandler
{
public:
    // The service the edit-state provider is looked up in; it may go first.
    explicit DeleteTextHandler(platform::SourceProviderService *sourceProviders);

    void execute(const platform::ExecutionEvent &event) override;
    bool isEnabled(const platform::EvaluationContext &context) const override;

private:
    void tellTextPresent(bool present) const;

    QPointer<platform::SourceProviderService> m_sourceProviders;
};

} // namespace quillmere
