#pragma once

#include "editors/AppFormPageBase.h"
#include "platform/ui/forms/Section.h"
#include "platform/base/EventAdmin.h"
#include "platform/base/Object.h"

#include <QPointer>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <memory>
#include <optional>
#include <vector>


namespace quillmere {

class DetailProfileRecord;
class ProfileItemRow;
class RecordLink;
class RecordWorkingCopy;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;

namespace platform {
class ComboViewer;
class FocusTrackingListener;
class TableViewer;
} // namespace platform

// The items page of the detail profile editor: the profiles this one links to,
// one row each (ProfileItemRow), with an add button (ItemWizard) and a remove button
// (after a confirmation), and the selected item's details: the linked
// profile's name, its quantity and its code. The list is absent while it has
// no items. Every change of the list is announced on the record's items topic;
// the code list follows the registry, keeping the choice.
class EntryItemsPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.EntryItemsPage";
    static constexpr const char *ITEMS_KIND = "firstItems";
    static constexpr int NUMBER_LIMIT = 10;

    EntryItemsPage(platform::FormEditor *editor, RecordWorkingCopy *context,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~EntryItemsPage() override;

    void setFocus() override;

    RecordWorkingCopy *getContext() const { return m_context; }
    DetailProfileRecord &working() const;
    // The topic on which changes of this record's items are announced.
    QString itemsTopic() const;

    // Shows the labels of the rows again, without sorting them anew.
    void refreshRows();

    const std::shared_ptr<RecordLink> &getSelectedItem() const { return m_selectedItem; }
    const std::vector<std::shared_ptr<ProfileItemRow>> &getRows() const { return m_rows; }
    platform::TableViewer *getViewer() const { return m_viewer; }
    platform::ComboViewer *getValueViewer() const { return m_valueViewer; }
    platform::Section *getDetailsSection() const { return m_detailsSection; }
    QLineEdit *getNameText() const { return m_nameText; }
    QLineEdit *getNumberText() const { return m_numberText; }
    // 0 add, 1 remove.
    QPushButton *getButton(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    QWidget *getFocusControl() const;

    // Adds an item through the wizard; true when one was added.
    bool addItem();
    // Removes the selected item after asking; true when it was removed.
    bool removeItem();

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    void createItemsSection(platform::ManagedForm *managedForm);
    void createDetailsSection(platform::ManagedForm *managedForm);
    void select(const std::shared_ptr<ProfileItemRow> &row);
    void showDetails();
    void numberEdited(const QString &text);
    void updateRemoveButton();
    void publishItemChange();
    void refreshValues();
    platform::ObjectPtr valueInput() const;

    RecordWorkingCopy *m_context;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    platform::EventSubscription m_subscription;
    std::vector<std::shared_ptr<ProfileItemRow>> m_rows;
    std::shared_ptr<RecordLink> m_selectedItem;
    platform::FocusTrackingListener *m_focusTracker = nullptr;
    bool m_updating = false;

    QPointer<platform::Section> m_itemsSection;
    QPointer<platform::Section> m_detailsSection;
    platform::TableViewer *m_viewer = nullptr;
    std::array<QPointer<QPushButton>, 2> m_buttons;
    QPointer<QLineEdit> m_nameText;
    QPointer<QLineEdit> m_numberText;
    platform::ComboViewer *m_valueViewer = nullptr;
};

} // namespace quillmere
