#pragma once

#include "editors/AppFormPageBase.h"
#include "editors/EditorRecordContext.h"

#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "pages/NameNoteSection.h"
#include "pages/PictureSection.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QPointer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <functional>
#include <memory>


namespace quillmere {

class ItemListEntryA;
class NameNoteSection;
class PictureSection;
class TextProfileRecord;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;

namespace platform {
class TableViewer;
} // namespace platform

// The page of the summary list editor: the list's name and note, its picture,
// and its ordered entries (each a text profile) with add, remove, up and down.
// Every edit goes into the working copy and the editor's dirty state follows;
// the page itself is never dirty. Adding picks a profile not listed yet
// (through the entry picker, by default the profile pick wizard); removing
// asks first and numbers the rest 1 to n, so that the next entry added never
// repeats a number and moves always swap neighbours.
class EntrySummaryPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.EntrySummaryPage";

    enum Button { ADD = 0, REMOVE = 1, UP = 2, DOWN = 3 };

    // Picks a profile for the list, the given ones left out; null when cancelled.
    using EntryPicker = std::function<std::shared_ptr<TextProfileRecord>(
        QWidget *parent, const std::vector<std::shared_ptr<TextProfileRecord>> &listed)>;

    EntrySummaryPage(platform::FormEditor *editor, ItemListAContext *context,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~EntrySummaryPage() override;

    bool isDirty() const override { return false; }

    void setEntryPicker(EntryPicker picker) { m_picker = std::move(picker); }
    static EntryPicker defaultPicker();

    // Present once the page was shown.
    QLineEdit *getNameText() const;
    QPlainTextEdit *getNoteText() const;
    PictureSection *getPictureSection() const { return m_picture; }
    platform::TableViewer *getViewer() const { return m_viewer; }
    QPushButton *getButton(Button button) const { return m_buttons[button]; }

    void addItem();
    void removeItem();
    void moveItem(bool up);
    void updateListButtons();

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    void createListSection(platform::ManagedForm *managedForm);
    void setViewerInput();
    std::shared_ptr<ItemListEntryA> selectedItem() const;

    ItemListAContext *m_context;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    EntryPicker m_picker;
    QPointer<NameNoteSection> m_nameNote;
    QPointer<PictureSection> m_picture;
    QPointer<platform::TableViewer> m_viewer;
    std::array<QPointer<QPushButton>, 4> m_buttons;
};

} // namespace quillmere
