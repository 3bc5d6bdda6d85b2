#pragma once

#include "platform/ui/forms/Section.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "editors/AppFormPageBase.h"
#include "platform/base/EventAdmin.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <memory>
#include <vector>

class QPushButton;

namespace quillmere {

namespace platform {
class ComboViewer;
class TableViewer;
} // namespace platform

class CompositeLinkItem;
class CompositeRecord;
class EditorRecordModel;

// The page of a composite record's link items, in their order: a table with
// add, remove, up and down, and the selected item's link, name and note. Each
// edit goes into the working copy and the editor's dirty state follows; each
// change of the list is announced (items kind ITEMS_KIND_LINK_ITEMS).
//
// Positions stay 1..n in table order: a removal renumbers the items below it,
// and up and down swap the selected row with its neighbour row. The link list
// follows the registry; the table is refreshed after a save that renamed
// something in the record's tree.
class OrderedChildListPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.OrderedChildListPage";
    static constexpr int NAME_LIMIT = 50;
    enum Button { ADD, REMOVE, UP, DOWN };

    OrderedChildListPage(platform::FormEditor *editor, EditorRecordModel *model,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~OrderedChildListPage() override;

    void setFocus() override;
    void dispose() override;

    // Present once the page was shown.
    platform::TableViewer *getViewer() const { return m_viewer; }
    QPushButton *getButton(Button button) const;
    platform::ComboViewer *getChoiceViewer() const { return m_choiceViewer; }
    QLineEdit *getNameText() const { return m_nameText; }
    QPlainTextEdit *getNoteText() const { return m_noteText; }
    platform::Section *getDetailsSection() const { return m_detailsSection; }
    const std::shared_ptr<CompositeLinkItem> &getCurrentChild() const { return m_currentChild; }

    void addChild();
    void removeChild();
    void moveUp() { move(-1); }
    void moveDown() { move(+1); }

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createListSection(platform::ManagedForm *managedForm);
    void createDetailsSection(platform::ManagedForm *managedForm);
    void childSelected();
    void showCurrentChild();
    void updateButtons();
    void postListChanged();
    void move(int by);
    void choiceListChanged();
    // Gives the field the shared text-state listeners.
    void listenTo(QWidget *field);

    EditorRecordModel *m_model;
    std::shared_ptr<CompositeRecord> m_working;
    std::shared_ptr<CompositeLinkItem> m_currentChild;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    platform::EventSubscription m_savedSubscription;
    platform::EventSubscription m_choicesSubscription;
    QPointer<platform::Section> m_listSection;
    QPointer<platform::Section> m_detailsSection;
    platform::TableViewer *m_viewer = nullptr;
    std::vector<QPushButton *> m_buttons;
    platform::ComboViewer *m_choiceViewer = nullptr;
    QPointer<QLineEdit> m_nameText;
    QPointer<QPlainTextEdit> m_noteText;
    // The control that last had the focus on this page; it gets it back.
    QPointer<QWidget> m_focusControl;
    bool m_updating = false;
    bool m_skipNextShow = false;
};

} // namespace quillmere
