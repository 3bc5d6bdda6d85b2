#pragma once

#include "editors/AppFormPageBase.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"

#include <QLineEdit>
#include <QPointer>

#include <array>
#include <optional>

namespace quillmere {

class SecondaryEditorRecordContext;
class TextDetailsRecord;

// The one page of the text details editor: the working copy's name and its
// twelve texts as text fields, in a name section and a details section. Each
// edit goes into the working copy at once (trimmed; an empty field makes the
// text absent) and the editor's dirty state follows. A name left blank gets
// the stored name back when the field loses the focus.
class SecondaryFormPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.SecondaryFormPage";
    static constexpr int NAME_LIMIT = 40;
    static constexpr int TEXT_LIMIT = 30;
    static constexpr int TEXT_COUNT = 12;

    SecondaryFormPage(platform::FormEditor *editor, SecondaryEditorRecordContext *context,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);

    SecondaryEditorRecordContext *getContext() const { return m_context; }
    // Present once the page was shown.
    QLineEdit *getNameText() const { return m_nameText; }
    // Row 1 to 12: the field of text1 to text12.
    QLineEdit *getDetailText(int row) const;

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    void createNameSection(platform::ManagedForm *managedForm);
    void createDetailsSection(platform::ManagedForm *managedForm);
    using Setter = void (TextDetailsRecord::*)(std::optional<QString>);
    // Gives the field the shared listeners, and writes its edits with the setter.
    void listenTo(QLineEdit *field, Setter setter);

    SecondaryEditorRecordContext *m_context;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    QPointer<QLineEdit> m_nameText;
    std::array<QPointer<QLineEdit>, TEXT_COUNT> m_detailTexts;
    // Set while the page fills its fields, so that filling is no edit.
    bool m_updating = false;
};

} // namespace quillmere
