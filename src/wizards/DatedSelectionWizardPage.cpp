/*
 * Lets the user pick a linked record and, optionally, a date for it. The constructor takes the
 * initial date from the seed entry and subscribes to registry changes; createControl builds the
 * combo, the button and the date field, and hands that initial date to the listener on the field.
 * A registry change refills the combo through recordsChanged, and both that and a user's pick end
 * in updatePageComplete. The date has no part in completeness.
 */
#include "wizards/DatedSelectionWizardPage.h"

#include "core/RecordRegistry.h"
#include "editors/RecordEntryDialog.h"
#include "model/AppConstants.h"
#include "model/SimpleLookupA.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "wizards/ChildRecordWizard.h"
#include "wizards/QuantitySelectionWizardPage.h"
#include "wizards/SeedingDateListener.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

#include <exception>
#include <typeindex>

namespace quillmere {

DatedSelectionWizardPage::DatedSelectionWizardPage(const std::shared_ptr<const EntryRecord> &seed)
    : RecordWizardPage(
        childWizardTitle(AppConstants::KIND_LINK_ITEM), AppConstants::DESCRIPTION_LINK_ITEM)
    , m_initialDate(seedingDateOf(seed.get()))
{
    // Subscribed before any control exists, which is why recordsChanged first checks for the
    // viewer.
    follow(RecordRegistry::TOPIC_SIMPLE_LOOKUP_A, [this] { recordsChanged(); });
}

void DatedSelectionWizardPage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(1, 1);
    setControl(container);

    addLabel(grid, 0, 0, AppConstants::LABEL_LINKED_RECORD);
    m_recordViewer = addCombo(grid, 0, 1, 1, QStringLiteral("recordCombo"), true);
    m_recordViewer->setInput(inputOf(registry().getSimpleLookupAList()));
    connect(m_recordViewer, &platform::StructuredViewer::selectionChanged, this,
        &DatedSelectionWizardPage::updatePageComplete);
    QPushButton *newButton = addListButton(
        grid, 0, 2, AppConstants::BUTTON_NEW_RECORD, QStringLiteral("newRecordButton"));
    connect(newButton, &QPushButton::clicked, this, &DatedSelectionWizardPage::addRecord);

    addLabel(grid, 1, 0, AppConstants::LABEL_DATE);
    m_dateField = addDateTimeField(grid, 1, 1, 2, QStringLiteral("dateField"));
    m_dateListener = new SeedingDateListener(m_dateField, m_initialDate);
    grid->setRowStretch(2, 1);
    updatePageComplete();
}

std::shared_ptr<SimpleLookupA> DatedSelectionWizardPage::getSelectedRecord() const
{
    return selected<SimpleLookupA>(m_recordViewer);
}

std::optional<QDateTime> DatedSelectionWizardPage::getDate() const
{
    return m_dateField ? m_dateField->getSelection() : std::nullopt;
}

bool DatedSelectionWizardPage::isFirstDatePending() const
{
    // Before createControl there is no listener and no date can have been given, so the first date
    // still counts as pending.
    return !m_dateListener || m_dateListener->isFirstDatePending();
}

void DatedSelectionWizardPage::updatePageComplete()
{
    setPageComplete(hasSelection(m_recordViewer));
}

void DatedSelectionWizardPage::recordsChanged()
{
    if (!m_recordViewer)
        return;
    // Read before setInput replaces the list, so that the choice can be put back afterwards.
    const platform::ElementList selection = m_recordViewer->getSelectedElements();
    try {
        m_recordViewer->setInput(inputOf(registry().getSimpleLookupAList()));
        m_recordViewer->setSelection(selection, false);
    } catch (const std::exception &e) {
        static const auto log = platform::logger("quillmere.DatedSelectionWizardPage");
        LOG4CXX_WARN(log, "the linked records could not be listed again: " << e.what());
        // A failed refill is logged and not passed on; the combo falls back to its first index.
        m_recordViewer->getCombo()->setCurrentIndex(0);
    }
    updatePageComplete();
}

void DatedSelectionWizardPage::addRecord()
{
    // The dialog's outcome is not used here: the combo changes only when the registry's topic
    // leads to recordsChanged.
    RecordEntryDialog(
        getControl() ? getControl()->window() : nullptr, std::type_index(typeid(SimpleLookupA)))
        .open();
}

} // namespace quillmere
