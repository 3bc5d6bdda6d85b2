#pragma once

#include "editors/AppFormPageBase.h"
#include "platform/base/EventAdmin.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/forms/FocusTrackingListener.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ElementList.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <memory>

namespace quillmere {

class EntryRecord;
class PositionedLinkRecord;
class RecordQueryHelper;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;

// The third page of the entry editor: the entry's link records in a table,
// and the chosen one's two dates, six choices, four numbers, note and
// sub-items, written into the working copy as they are edited.
//
// Choices: 1 a group of the entry's related record, 2 one of that group's
// named lookups, 3 a first item list, 4 a second item list (whose entries can
// replace the sub-items), 5 a flagged lookup that is not stored and only
// narrows 6, a detail profile of that lookup. Every list starts with an empty
// entry that removes the choice. The details and sub-items sections are open
// while an item is chosen.
class EntryOverviewPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr int CHOICE_COUNT = 6;
    static constexpr int NUMBER_COUNT = 4;
    static constexpr int NUMBER_LIMIT = 4;
    static constexpr int SUB_ITEM_TEXT_LIMIT = 30;
    enum ItemButton { NEW_ITEM, REMOVE_ITEM, ITEM_NUMBER, ITEM_NAME };
    enum SubItemButton { NEW_SUB_ITEM, REMOVE_SUB_ITEM };

    EntryOverviewPage(platform::FormEditor *editor, RecordQueryHelper *holder,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~EntryOverviewPage() override;

    const std::shared_ptr<EntryRecord> &getRecord() const { return m_record; }
    RecordQueryHelper *getHolder() const { return m_holder; }
    const std::shared_ptr<PositionedLinkRecord> &getSelectedItem() const { return m_selectedItem; }
    int getHighestItemNumber() const { return m_highestItemNumber; }
    bool isUpdating() const { return m_updating; }

    platform::TableViewer *getItemsViewer() const { return m_itemsViewer; }
    const platform::ElementList &getItemRows() const { return m_itemRows; }
    QPushButton *getItemButton(ItemButton button) const;
    QPushButton *getSubItemButton(SubItemButton button) const;
    platform::DateTimeField *getFirstDate() const { return m_firstDate; }
    platform::DateTimeField *getSecondDate() const { return m_secondDate; }
    // 1 to 6.
    platform::ComboViewer *getChoiceViewer(int number) const;
    // 1 to 4.
    QLineEdit *getNumberText(int number) const;
    QPlainTextEdit *getNoteText() const { return m_noteText; }
    platform::TableViewer *getSubItemsViewer() const { return m_subItemsViewer; }
    platform::Section *getItemsSection() const { return m_itemsSection; }
    platform::Section *getDetailsSection() const { return m_detailsSection; }
    platform::Section *getSubItemsSection() const { return m_subItemsSection; }

    // Shows the chosen item in the detail controls (none: closes the sections).
    void refreshFromItem();
    void updateSubItemButtons();
    void postItemEvent(bool replaced) const;

    // The button actions (also what a test calls).
    void newItem();
    void removeItem();
    void askItemNumber();
    void askItemName();
    void newSubItem();
    void removeSubItem();

    void setFocus() override;
    void dispose() override;

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    void createItemsSection(platform::ManagedForm *managedForm);
    void createDetailsSection(platform::ManagedForm *managedForm);
    void createSubItemsSection(platform::ManagedForm *managedForm);
    void createChoice(QWidget *client, int number, int visibleItems);
    void listenTo(QWidget *field);
    void fillItemRows();
    void selectItem(const std::shared_ptr<PositionedLinkRecord> &item);
    void choiceSelected(int number);
    void subItemListChoice();
    void numberEdited(int number);
    void noteEdited();
    void dateEdited(platform::DateTimeField *field);
    void showChoice(int number, const platform::ObjectPtr &value);
    void relatedListsChanged();
    void choiceListChanged(int number);
    void datePatternChanged(const platform::Event &event);
    QWidget *shell() const;

    RecordQueryHelper *m_holder;
    std::shared_ptr<EntryRecord> m_record;
    std::shared_ptr<PositionedLinkRecord> m_selectedItem;
    std::vector<platform::EventSubscription> m_eventRegistrations;
    QPointer<platform::Section> m_itemsSection;
    QPointer<platform::Section> m_detailsSection;
    QPointer<platform::Section> m_subItemsSection;
    platform::FocusTrackingListener *m_focusTracker = nullptr;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    QPointer<platform::TableViewer> m_itemsViewer;
    platform::ElementList m_itemRows;
    std::array<QPointer<QPushButton>, 4> m_itemButtons;
    QPointer<platform::DateTimeField> m_firstDate;
    QPointer<platform::DateTimeField> m_secondDate;
    std::array<QPointer<platform::ComboViewer>, CHOICE_COUNT> m_choiceViewers;
    std::array<QPointer<QLineEdit>, NUMBER_COUNT> m_numberTexts;
    QPointer<QPlainTextEdit> m_noteText;
    QPointer<platform::TableViewer> m_subItemsViewer;
    std::array<QPointer<QPushButton>, 2> m_subItemButtons;
    int m_highestItemNumber = 0;
    bool m_updating = false;
    bool m_firstDateEmpty = true;
    bool m_secondDateEmpty = true;
};

} // namespace quillmere
