#pragma once

#include "editors/AppFormPageBase.h"
#include "editors/ColumnEditorRecordContext.h"
#include "platform/base/EventAdmin.h"

#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "pages/PictureSection.h"
#include "pages/RecordPageFields.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/ComboViewer.h"

#include <QPointer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>


namespace quillmere {

class PictureSection;
class TextDetailsRecord;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;

namespace platform {
class ComboViewer;
class Section;
} // namespace platform

// The page of the text profile editor. Its details section holds the three
// texts, the group (reference A) and the column set (reference B), each a
// drop-down list with a button that makes a new one, a number and a note; then
// the picture section; then the values section, whose up to ten fields are the
// ones the chosen column set names: its first ten texts caption the six value
// texts, the two value numbers and the two decimals, a slot without a caption
// has no field. Another column set rebuilds the values section at once.
//
// Every edit goes into the working copy (trimmed; empty is absent) and the
// editor's dirty state follows; the page is never dirty itself. A number or
// decimal that does not parse keeps the last value and marks its field. Delete
// in the group list clears the group. The page follows the text details
// records: an addition or removal refreshes the column set list, a change of
// the set in use rebuilds the values; a reload of the records refreshes both
// lists. Its subscriptions end when it is disposed.
class ColumnTableFormPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.ColumnTableFormPage";
    static constexpr int FIRST_TEXT_LIMIT = 70;
    static constexpr int SECOND_TEXT_LIMIT = 40;
    static constexpr int THIRD_TEXT_LIMIT = 50;
    static constexpr int NUMBER_LIMIT = 8;
    static constexpr int NOTE_LIMIT = 10000;
    static constexpr int VALUE_LIMIT = 50;
    static constexpr int VALUE_COUNT = 10;
    // The property a field that holds an unparsable number carries, true.
    static constexpr const char *INVALID_PROPERTY = RecordPageFields::INVALID_PROPERTY;

    ColumnTableFormPage(platform::FormEditor *editor, ColumnEditorRecordContext *context,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~ColumnTableFormPage() override;

    bool isDirty() const override { return false; }
    void dispose() override;
    bool isSubscribed() const;

    // Present once the page was shown.
    QLineEdit *getText(int index) const;
    QLineEdit *getNumberText() const { return m_numberText; }
    QPlainTextEdit *getNoteText() const { return m_noteText; }
    platform::ComboViewer *getReferenceA() const { return m_referenceA; }
    platform::ComboViewer *getReferenceB() const { return m_referenceB; }
    PictureSection *getPictureSection() const { return m_picture; }
    // Slot 0 to 9: value text 1 to 6, value number 1 and 2, decimal 1 and 2;
    // null while the column set names no caption for it.
    QLineEdit *getValueText(int slot) const;

    void rebuildValues();

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    void createDetailsSection(platform::ManagedForm *managedForm);
    void createValuesSection(platform::ManagedForm *managedForm);
    platform::ComboViewer *createReference(QWidget *client, const QString &label,
        const QString &objectName, std::optional<int32_t> selectedId);
    void refreshList(platform::ComboViewer *viewer);
    std::shared_ptr<TextDetailsRecord> columnSet() const;
    void listen(QLineEdit *field);
    void handleColumnSetEvent(const platform::Event &event);
    void createColumnSet();
    void written();

    ColumnEditorRecordContext *m_context;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    platform::ManagedForm *m_managedForm = nullptr;
    std::array<QPointer<QLineEdit>, 3> m_texts;
    QPointer<QLineEdit> m_numberText;
    QPointer<QPlainTextEdit> m_noteText;
    QPointer<platform::ComboViewer> m_referenceA;
    QPointer<platform::ComboViewer> m_referenceB;
    QPointer<PictureSection> m_picture;
    QPointer<platform::Section> m_valuesSection;
    std::array<QPointer<QLineEdit>, VALUE_COUNT> m_values;
    platform::EventSubscription m_columnSetSubscription;
    platform::EventSubscription m_reloadSubscription;
    bool m_updating = false;
};

} // namespace quillmere
