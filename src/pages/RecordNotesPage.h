#pragma once

#include "editors/AppFormPageBase.h"
#include "editors/EditorRecordContext.h"
#include "platform/base/EventAdmin.h"

#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "pages/NameNoteSection.h"
#include "pages/PictureSection.h"
#include "platform/ui/forms/FormText.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QPointer>

class QLineEdit;
class QPlainTextEdit;

namespace quillmere {

class NameNoteSection;
class PictureSection;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;

namespace platform {
class FormText;
class TableViewer;
} // namespace platform

// The first page of the notes list editor: the list's title and note, its
// picture, and its entries as a read-only table with a link to the page that
// edits them. Every edit goes into the working copy at once and the editor's
// dirty state follows; the page itself is never dirty. A title left blank gets
// the stored title back when the field loses the focus. The entries table
// follows the child list page's announcements of the list: a replaced list is
// taken afresh, any other change refreshes the rows.
class RecordNotesPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.RecordNotesPage";

    RecordNotesPage(platform::FormEditor *editor, ItemListBContext *context,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~RecordNotesPage() override;

    bool isDirty() const override { return false; }
    void dispose() override;

    // Present once the page was shown.
    QLineEdit *getNameText() const;
    QPlainTextEdit *getNoteText() const;
    PictureSection *getPictureSection() const { return m_picture; }
    platform::TableViewer *getItemsViewer() const { return m_itemsViewer; }
    platform::FormText *getListLink() const { return m_listLink; }
    bool isSubscribed() const { return m_subscription.isActive(); }

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    void createNameSection(platform::ManagedForm *managedForm);
    void createItemsSection(platform::ManagedForm *managedForm);
    void handleItemsEvent(const platform::Event &event);
    void setItemsInput();

    ItemListBContext *m_context;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    QPointer<NameNoteSection> m_nameNote;
    QPointer<PictureSection> m_picture;
    QPointer<platform::TableViewer> m_itemsViewer;
    QPointer<platform::FormText> m_listLink;
    platform::EventSubscription m_subscription;
};

} // namespace quillmere
