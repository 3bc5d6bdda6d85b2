#pragma once

#include "model/AppConstants.h"
#include "platform/ui/workbench/AbstractSourceProvider.h"

#include <QMetaObject>

namespace quillmere {

namespace platform {
class SourceProviderService;
}

// The edit state of the form editors' text fields: whether the field in use has
// selected text, whether it holds any text, and whether the clipboard offers
// text. The text-state listeners on the fields keep the first two; the
// clipboard is followed by the provider itself. While a form editor is active,
// its cut, copy and paste are enabled from these variables (EditCommandHandler).
//
// One instance is registered in the workbench's source provider service, found
// there by any of its names:
//
//     EditStateSourceProvider::of(*site->getSourceProviderService())
class EditStateSourceProvider : public platform::AbstractSourceProvider
{
    Q_OBJECT

public:
    static constexpr const char *SELECTION = "quillmere.editState.selectionPresent";
    static constexpr const char *CLIPBOARD = "quillmere.editState.clipboardText";
    static constexpr const char *TEXT_PRESENT = AppConstants::EDIT_STATE_TEXT_PRESENT;
    // The two values each variable is published as.
    static constexpr const char *STATE_TRUE = "true";
    static constexpr const char *STATE_FALSE = "false";

    EditStateSourceProvider();
    ~EditStateSourceProvider() override;

    // The registered provider, or null.
    static EditStateSourceProvider *of(const platform::SourceProviderService &service);
    // Whether a published value says true.
    static bool isTrue(const QVariant &value);

    QStringList getProvidedSourceNames() const override;
    QVariantHash getCurrentState() const override;
    void dispose() override;

    bool isSelectionPresent() const { return m_selection; }
    bool isClipboardText() const { return m_clipboard; }
    bool isTextPresent() const { return m_textPresent; }

public slots:
    // Each setter announces the variable, also when its value stays.
    void setSelectionPresent(bool present);
    void setClipboardText(bool present);
    void setTextPresent(bool present);

private:
    void set(bool &variable, bool value, const char *name);

    bool m_selection = false;
    bool m_clipboard = false;
    bool m_textPresent = false;
    QMetaObject::Connection m_clipboardListener;
};

} // namespace quillmere
