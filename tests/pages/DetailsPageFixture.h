/*
 * Gives details-page tests a running application, sample data and a window with a managed form.
 * SetUp fills the owner's entry and the record registry and then creates the window, the form and
 * the managed form. A test builds its page into the form, feeds it items and selections from the
 * helpers, and reads the owner's change count. TearDown takes the widgets down before the base
 * class.
 */
#pragma once

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupF.h"
#include "model/PositionedLinkRecord.h"
#include "pages/EntityDetailsOwner.h"
#include "platform/base/EventAdmin.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/IDetailsPage.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/viewers/ElementList.h"
#include "platform/ui/workbench/StructuredSelection.h"
#include "workbench/AppWorkbenchFixture.h"

#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace quillmere::test {

// Stands in for the master-details block: the elements are the items
// themselves, and every reported change is counted.
class RecordingOwner : public EntityDetailsOwner
{
public:
    std::shared_ptr<EntryRecord> getEntry() const override { return entry; }
    std::shared_ptr<EntryMeasureItem> itemOf(const platform::ObjectPtr &element) const override
    {
        // Yields null for a null element or one of another class, so such a selection has no item.
        return std::dynamic_pointer_cast<EntryMeasureItem>(element);
    }
    // The item passed in is ignored; tests see how many reports came, not which item they were
    // about.
    void itemChanged(const std::shared_ptr<EntryMeasureItem> &) override { ++changes; }

    std::shared_ptr<EntryRecord> entry = std::make_shared<EntryRecord>();
    int changes = 0;
};

// A started activator (real database file, scripted dialogs), an entry with
// two link records and three catalogue values (the third not shown), and a
// managed form in a window to build details pages in.
class DetailsPageFixture : public AppWorkbenchFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the registry filled further down is reached through
        // its activator.
        AppWorkbenchFixture::SetUp();
        owner.entry->setId(41);
        owner.entry->setFirstDate(QDateTime(QDate(2024, 5, 6), QTime(0, 0)));
        auto links = std::make_shared<std::vector<std::shared_ptr<PositionedLinkRecord>>>();
        for (int i = 0; i < 2; ++i) {
            auto link = std::make_shared<PositionedLinkRecord>();
            link->setId(100 + i);
            link->setName(i == 0 ? QStringLiteral("North bed_1") : QStringLiteral("South bed_2"));
            links->push_back(link);
        }
        owner.entry->setLinkRecords(links);
        auto kinds = std::make_shared<std::vector<std::shared_ptr<FlaggedLookupF>>>();
        const char *names[] = { "Apple", "Pear", "Quince" };
        for (int i = 0; i < 3; ++i) {
            auto kind = std::make_shared<FlaggedLookupF>();
            kind->setId(200 + i);
            kind->setName(QString::fromLatin1(names[i]));
            // True for Apple and Pear, false for Quince, which gives tests a value that exists in
            // the registry but is not offered.
            kind->setFirstFlag(i < 2);
            kind->setSecondFlag(false);
            kinds->push_back(kind);
        }
        activator.getRecordRegistry()->loadFlaggedLookupFList(kinds);
        window = std::make_unique<QWidget>();
        new QVBoxLayout(window.get());
        form = toolkit.createScrolledForm(window.get());
        // A widget takes a single layout, so one is added only if the toolkit did not already set
        // it. build relies on the body having a layout.
        if (!form->getBody()->layout())
            new QVBoxLayout(form->getBody());
        managedForm = std::make_unique<platform::ManagedForm>(toolkit, form);
        window->resize(1000, 900);
    }

    void TearDown() override
    {
        // The managed form was given the form, and the form lives inside the window, so it goes
        // before the window does. After the window is reset, the form pointer must not be used.
        managedForm.reset();
        window.reset();
        AppWorkbenchFixture::TearDown();
    }

    // Builds the page in the form's body, as the details part does.
    void build(platform::IDetailsPage &page)
    {
        // The holder is a child of the form's body, so it is deleted with the window. The page
        // gets its managed form through initialize before createContents runs.
        auto *holder = new QWidget(form->getBody());
        form->getBody()->layout()->addWidget(holder);
        page.initialize(managedForm.get());
        page.createContents(holder);
        window->show();
    }

    static platform::SelectionPtr selectionOf(platform::ElementList elements)
    {
        return std::make_shared<platform::StructuredSelection>(std::move(elements));
    }

    // The parent id 41 matches the entry from SetUp, but the item is not added to that entry.
    // Without an argument the measure is absent, which is different from 0 g.
    std::shared_ptr<EntryMeasureItem> item(std::optional<double> grams = std::nullopt)
    {
        auto measure = std::make_shared<EntryMeasureItem>();
        measure->setId(7);
        measure->setParentId(41);
        measure->setSequence(1);
        measure->setFirstMeasure(grams);
        return measure;
    }

    void setWeightUnit(const char *value)
    {
        activator.setFirstPreferenceText(QString::fromLatin1(value));
    }
    // Besides storing the preference, this sends the event that announces a changed length unit,
    // with the new value as its property. The preference is stored first, so it is already up to
    // date when the event goes out. setWeightUnit sends no event.
    void setLengthUnit(const char *value)
    {
        activator.setSecondPreferenceText(QString::fromLatin1(value));
        activator.getEventAdmin().sendEvent({ QLatin1String(AppConstants::TOPIC_PREF_LENGTH_UNIT),
            { { QLatin1String(AppConstants::PROPERTY_PREFERENCE_VALUE), QString::fromLatin1(value) } } });
    }

    RecordingOwner owner;
    // Declared ahead of the managed form built from it, so it is destroyed later.
    platform::FormToolkit toolkit;
    std::unique_ptr<QWidget> window;
    // Not owned here: the form is created inside the window and goes away with it.
    platform::ScrolledForm *form = nullptr;
    std::unique_ptr<platform::ManagedForm> managedForm;
};

} // namespace quillmere::test
