#pragma once

#include "editors/AppFormPageBase.h"
#include "model/AppConstants.h"
#include "platform/base/EventAdmin.h"
#include "platform/base/Object.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QPointer>
#include <QPushButton>

#include <array>
#include <functional>
#include <memory>

namespace quillmere {

class EntryRecord;
class RecordQueryHelper;

// The entry editor's page of three ordered child lists: the timed items, the
// linked items and the weighed items, each a table with Add (through its
// wizard), Remove (after a question), Move Up and Move Down. Changes go into
// the working copy at once; positions stay 1..n in the order shown. Each
// change updates the dirty state and sends one items event naming its list.
// The weighed items' value follows the weight preference live.
class EntryEditorPageB : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = AppConstants::ENTRY_PAGE_CHILD_LISTS;

    enum List { TIMED, LINKED, WEIGHED, LIST_COUNT };
    enum Button { ADD, REMOVE, MOVE_UP, MOVE_DOWN, BUTTON_COUNT };

    EntryEditorPageB(platform::FormEditor *editor, RecordQueryHelper &holder);
    EntryEditorPageB(platform::FormEditor *editor, std::shared_ptr<EntryRecord> record,
        std::function<void()> updateDirty);
    ~EntryEditorPageB() override;

    // The list's name in the items events.
    static const char *kindOf(List list);

    platform::TableViewer *getViewer(List list) const { return m_lists[list].viewer; }
    QPushButton *getButton(List list, Button button) const
    {
        return m_lists[list].buttons[button];
    }
    platform::Section *getSection(List list) const { return m_lists[list].section; }
    bool isMetric() const { return m_metric; }

    void updateButtons(List list);
    void addItem(List list);
    void removeItem(List list);
    void moveItem(List list, int by);
    void publishItemsChanged(List list, bool replaced) const;
    void dispose() override;

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;
    void setFocus() override;

private:
    struct ListControls
    {
        QPointer<platform::Section> section;
        QPointer<platform::TableViewer> viewer;
        std::array<QPointer<QPushButton>, BUTTON_COUNT> buttons;
    };

    void createList(platform::ManagedForm *managedForm, QWidget *parent, List list);
    platform::ElementList items(List list) const;
    void setItems(List list, const platform::ElementList &items);
    platform::ObjectPtr runWizard(List list);
    void refill(List list);
    void selectShown(List list, const platform::ObjectPtr &element);

    std::shared_ptr<EntryRecord> m_record;
    std::function<void()> m_updateDirty;
    bool m_metric = true;
    std::array<ListControls, LIST_COUNT> m_lists;
    platform::EventSubscription m_unitSubscription;
};

} // namespace quillmere
