#pragma once

#include "platform/ui/viewers/TableViewer.h"
#include <QPushButton>

#include "pages/EntityDetailsOwner.h"
#include "pages/EntityDetailsPageBase.h"
#include "platform/ui/forms/MasterDetailsBlock.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace quillmere {

namespace platform {
class ManagedForm;
class SectionPart;
} // namespace platform

class EntryMeasureItem;
class EntryRecord;
class EntrySectionRow;
class LengthUnitConverter;
class RecordQueryHelper;
class Weight;

// The entry editor's measure items: a table of the entry's items beside the
// details page of the chosen one (EntitySectionComposite for an item with a
// kind or a date, EntityDetailsComposite for any other), with buttons to add
// an item through EntryItemWizard, remove the chosen one, move it up or down
// and add a catalogue value. Every change goes into the working copy at once,
// updates the editor's dirty state and announces the item list's change;
// weights follow the weight preference live.
class EntrySectionPart : public QObject,
                         public platform::MasterDetailsBlock,
                         public EntityDetailsOwner
{
    Q_OBJECT

public:
    enum Button { ADD, REMOVE, MOVE_UP, MOVE_DOWN, NEW_LOOKUP, BUTTON_COUNT };
    // The item list's name in the change events.
    static constexpr const char *ITEMS_KIND = "measureItems";

    EntrySectionPart(RecordQueryHelper &holder, EntityDetailsPageBase::SharedListeners listeners);
    // On any working copy: updateDirty is told after each change.
    EntrySectionPart(std::shared_ptr<EntryRecord> record, std::function<void()> updateDirty,
        EntityDetailsPageBase::SharedListeners listeners);
    ~EntrySectionPart() override;

    std::shared_ptr<EntryRecord> getEntry() const override { return m_record; }
    std::shared_ptr<EntryMeasureItem> itemOf(const platform::ObjectPtr &element) const override;
    void itemChanged(const std::shared_ptr<EntryMeasureItem> &item) override;

    platform::TableViewer *getViewer() const { return m_viewer; }
    QPushButton *getButton(Button button) const { return m_buttons[button]; }
    const std::vector<std::shared_ptr<EntrySectionRow>> &getRows() const { return m_rows; }
    const std::shared_ptr<Weight> &getWeight() const { return m_weight; }
    EntityDetailsPageBase *getSectionPage() const { return m_sectionPage.get(); }
    EntityDetailsPageBase *getDetailsPage() const { return m_detailsPage.get(); }

    void updateButtons();
    void addItem();
    void removeItem();
    void moveItem(int by);
    void newLookupRecord();

protected:
    void createMasterPart(platform::ManagedForm *managedForm, QWidget *parent) override;
    void registerPages(platform::DetailsPart *detailsPart) override;

private:
    void postEntryEvent(bool replaced) const;
    void weightUnitChanged();
    // The item list in its current order (by sequence).
    std::vector<std::shared_ptr<EntryMeasureItem>> orderedItems() const;
    void renumber(const std::vector<std::shared_ptr<EntryMeasureItem>> &items) const;
    std::shared_ptr<EntrySectionRow> selectedRow() const;
    void select(const std::shared_ptr<EntrySectionRow> &row);

    std::shared_ptr<EntryRecord> m_record;
    std::function<void()> m_updateDirty;
    EntityDetailsPageBase::SharedListeners m_listeners;
    std::shared_ptr<Weight> m_weight;
    std::shared_ptr<LengthUnitConverter> m_lengthUnit;
    platform::ManagedForm *m_managedForm = nullptr;
    std::shared_ptr<platform::SectionPart> m_sectionPart;
    QPointer<platform::TableViewer> m_viewer;
    QPointer<QPushButton> m_buttons[BUTTON_COUNT];
    std::vector<std::shared_ptr<EntrySectionRow>> m_rows;
    std::shared_ptr<EntityDetailsPageBase> m_sectionPage;
    std::shared_ptr<EntityDetailsPageBase> m_detailsPage;
    platform::EventSubscription m_unitSubscription;
};

} // namespace quillmere
