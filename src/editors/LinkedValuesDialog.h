#pragma once

#include "model/IEntity.h"
#include "platform/ui/dialogs/Dialog.h"

#include <memory>
#include <optional>
#include <vector>

class QPushButton;

namespace quillmere {

namespace platform {
class CheckboxTableViewer;
}

class FlaggedLookupF;

// Edits the linked values: each row has a tick (the item's first flag) and a
// name; the user ticks rows, adds a name, removes unlocked rows and ticks or
// unticks all. The dialog works on copies of the initial items and stores
// nothing: after OK the caller asks for the added, removed and changed items.
// A name that matches an initial item brings that item back.
class LinkedValuesDialog : public platform::Dialog
{
    Q_OBJECT

public:
    using Items = std::vector<std::shared_ptr<FlaggedLookupF>>;

    LinkedValuesDialog(QWidget *parentShell, std::optional<Items> initial);

    const std::optional<Items> &getInitial() const { return m_initial; }
    const Items &getCurrent() const { return *m_current; }
    platform::CheckboxTableViewer *getViewer() const { return m_viewer; }
    QPushButton *getListButton(int index) const
    {
        return index < int(m_buttons.size()) ? m_buttons[index] : nullptr;
    }

    // Current items that the initial ones do not hold, in current order.
    Items getAddedItems() const;
    // Initial items that the current ones no longer hold.
    Items getRemovedItems() const;
    // Current items whose tick differs from their initial item's.
    Items getChangedItems() const;

protected:
    void configureShell(QDialog *shell) override;
    QWidget *createDialogArea(QWidget *parent) override;

private:
    void addItem();
    void removeSelectedItems();
    void setAllTicked(bool ticked);
    void updateRemoveButton();
    void showTicks();
    std::optional<QString> refusal(const QString &text) const;

    std::optional<Items> m_initial;
    std::shared_ptr<Items> m_current;
    platform::CheckboxTableViewer *m_viewer = nullptr;
    std::vector<QPushButton *> m_buttons;
};

} // namespace quillmere
