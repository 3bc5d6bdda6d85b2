#pragma once

#include "editors/AppFormPageBase.h"
#include "editors/EditorRecordContext.h"
#include "platform/base/EventAdmin.h"

#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QPointer>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <functional>
#include <memory>


namespace quillmere {

class ItemListEntryB;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;

namespace platform {
class Section;
class TableViewer;
} // namespace platform

// The second page of the notes list editor: the list's entries in their order
// with add, remove, up and down buttons, and the chosen entry's two texts.
// Every change goes into the working copy and is announced on the list's items
// topic (kind ITEMS_KIND, replaced when the list itself was made or dropped),
// which the notes page follows. The page also listens on a topic of its own
// and then refreshes and announces again; the two topics differ, so its own
// announcement never comes back to it.
//
// Adding asks for the new entry through the entry opener (by default the
// text pair wizard, which refuses a name the list already has; a key left
// blank is the entry's text); removing asks for confirmation, and the entries
// after the removed one move up a place, so the positions stay 1 to n. The
// texts of an entry are needed to store it: an emptied field leaves its value.
class ChildListPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.ChildListPage";
    static constexpr const char *ITEMS_KIND = "entries";
    // The page's own topic: this prefix, the record's class name, '/', its id.
    static constexpr const char *TOPIC_REFRESH_PREFIX = "com/brantisle/quillmere/itemsRefresh/";
    static constexpr int TEXT_LIMIT = 40;

    enum Button { ADD = 0, REMOVE = 1, UP = 2, DOWN = 3 };

    // Makes a new entry for the list (its position is set by the page); null
    // when the user cancelled.
    using EntryOpener = std::function<std::shared_ptr<ItemListEntryB>(
        QWidget *parent, const std::shared_ptr<ItemListB> &list)>;

    ChildListPage(platform::FormEditor *editor, ItemListBContext *context,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~ChildListPage() override;

    bool isDirty() const override { return false; }
    void dispose() override;
    void setFocus() override;

    void setEntryOpener(EntryOpener opener) { m_opener = std::move(opener); }
    static EntryOpener defaultOpener();

    // Present once the page was shown.
    platform::TableViewer *getViewer() const { return m_viewer; }
    QPushButton *getButton(Button button) const { return m_buttons[button]; }
    QLineEdit *getFirstText() const { return m_firstText; }
    QLineEdit *getSecondText() const { return m_secondText; }
    platform::Section *getDetailsSection() const { return m_detailsSection; }
    const std::shared_ptr<ItemListEntryB> &getSelectedChild() const { return m_selected; }
    bool isSubscribed() const { return m_subscription.isActive(); }

    void addChild();
    void removeChild();
    void moveUp();
    void moveDown();

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    void createListSection(platform::ManagedForm *managedForm);
    void createDetailsSection(platform::ManagedForm *managedForm);
    void showSelectedChild();
    void updateButtons();
    void childChosen();
    void setViewerInput();
    // Whether an entry other than the chosen one has the key.
    bool keyTaken(const QString &key) const;
    void selectAndReveal(const std::shared_ptr<ItemListEntryB> &child);
    void postChildChange(bool replaced);
    void finishMove(bool moved);

    ItemListBContext *m_context;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    EntryOpener m_opener;
    QPointer<platform::TableViewer> m_viewer;
    std::array<QPointer<QPushButton>, 4> m_buttons;
    QPointer<platform::Section> m_detailsSection;
    QPointer<QLineEdit> m_firstText;
    QPointer<QLineEdit> m_secondText;
    std::shared_ptr<ItemListEntryB> m_selected;
    platform::EventSubscription m_subscription;
    // Set while the page fills the detail texts itself.
    bool m_updating = false;
    // Set by a move, whose re-selection must not refill the texts once.
    bool m_skipNextShow = false;
};

} // namespace quillmere
