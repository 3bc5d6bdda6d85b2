/*
 * Builds a page with two lists of the same column sets: the first is required, the second counts
 * only while the check box is ticked. Ticking runs updateSecondList, and a registry change reloads
 * both lists through columnSetsChanged. Either list's button opens a nested wizard through
 * newColumnSet, which finds the new record by comparing ids before and after and selects it in the
 * list that asked. These paths finish in updatePageComplete.
 */
#include "wizards/NewRecordPageD.h"

#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/TextDetailsRecord.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/wizards/PageCompleteListener.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "platform/ui/workbench/Workbench.h"
#include "wizards/NewRecordWizardC.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <set>

namespace quillmere {

NewRecordPageD::NewRecordPageD()
    : RecordWizardPage(AppConstants::KIND_RECORD_D, AppConstants::DESCRIPTION_RECORD_D)
{
    follow(RecordRegistry::TOPIC_TEXT_DETAILS_RECORD, [this] { columnSetsChanged(); });
}

void NewRecordPageD::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setColumnStretch(1, 1);
    setControl(container);

    addLabel(grid, 0, 0, AppConstants::LABEL_NAME);
    m_nameText = addText(grid, 0, 1, 2, NAME_LIMIT, QStringLiteral("nameText"));
    auto *completion = new platform::PageCompleteListener([this] { updatePageComplete(); }, this);
    completion->watch(m_nameText, &QLineEdit::textChanged);

    m_mainCheck
        = new QCheckBox(AppConstants::translated(AppConstants::LABEL_USE_SECOND_LIST), container);
    m_mainCheck->setObjectName(QStringLiteral("mainCheck"));
    grid->addWidget(m_mainCheck, 1, 1, 1, 2);
    connect(m_mainCheck, &QCheckBox::toggled, this, &NewRecordPageD::updateSecondList);

    addLabel(grid, 2, 0, AppConstants::LABEL_PARENT);
    m_firstViewer = addCombo(grid, 2, 1, 1, QStringLiteral("firstCombo"), true);
    m_firstViewer->setInput(inputOf(registry().getTextDetailsRecordList()));
    completion->watch(m_firstViewer, &platform::StructuredViewer::selectionChanged);
    connect(addListButton(
                grid, 2, 2, AppConstants::BUTTON_NEW_RECORD, QStringLiteral("firstListButton")),
        &QPushButton::clicked, this, [this] { newColumnSet(m_firstViewer); });

    addLabel(grid, 3, 0, AppConstants::LABEL_SECOND_TEXT);
    m_textA = addText(grid, 3, 1, 2, TEXT_A_LIMIT, QStringLiteral("textA"));

    addLabel(grid, 4, 0, AppConstants::LABEL_COLUMN_SET);
    m_secondViewer = addCombo(grid, 4, 1, 1, QStringLiteral("secondCombo"), true);
    m_secondViewer->setInput(inputOf(registry().getTextDetailsRecordList()));
    connect(addListButton(
                grid, 4, 2, AppConstants::BUTTON_NEW_RECORD, QStringLiteral("secondListButton")),
        &QPushButton::clicked, this, [this] { newColumnSet(m_secondViewer); });
    grid->setRowStretch(5, 1);

    // The first list starts with a choice whenever it has an element, so usually only the name is
    // left to fill in. updateSecondList then closes the second list, as the box starts unticked,
    // and sets the page's first state.
    selectFirst(*m_firstViewer);
    updateSecondList();
}

std::optional<int32_t> NewRecordPageD::getFirstId() const
{
    return idOf(selected<TextDetailsRecord>(m_firstViewer));
}

std::optional<int32_t> NewRecordPageD::getSecondId() const
{
    // Unticking the box only disables the second list and keeps its selection, so the box decides
    // here whether that selection counts.
    if (!m_mainCheck->isChecked())
        return std::nullopt;
    return idOf(selected<TextDetailsRecord>(m_secondViewer));
}

void NewRecordPageD::updateSecondList()
{
    const bool open = m_mainCheck->isChecked();
    // Only an empty list gets its first element. A choice made earlier survives unticking and
    // ticking the box again, and so does one that newColumnSet has just set.
    if (open && !hasSelection(m_secondViewer))
        selectFirst(*m_secondViewer);
    m_secondViewer->getControl()->setEnabled(open);
    updatePageComplete();
}

void NewRecordPageD::updatePageComplete()
{
    if (!m_nameText)
        return;
    // A text profile is filed under its column set and cannot go without one.
    setPageComplete(platform::PageCompleteListener::holds(
        platform::PageCompleteListener::Condition::TrimmedTextAndChoice, m_nameText->text(),
        choiceIndex(m_firstViewer)));
}

void NewRecordPageD::columnSetsChanged()
{
    // A change announced before createControl has run finds no viewers; the lists are then filled
    // when they are built.
    if (!m_firstViewer)
        return;
    // Both lists show the same records, so both are reloaded. Each selection is read before the
    // new input is set and put back after it.
    for (platform::ComboViewer *viewer : { m_firstViewer, m_secondViewer }) {
        const platform::ElementList selection = viewer->getSelectedElements();
        viewer->setInput(inputOf(registry().getTextDetailsRecordList()));
        viewer->setSelection(selection, false);
    }
    // The page cannot be complete without a first choice, so when the chosen record is gone the
    // first element takes its place.
    if (!hasSelection(m_firstViewer))
        selectFirst(*m_firstViewer);
    updatePageComplete();
}

void NewRecordPageD::newColumnSet(platform::ComboViewer *viewer)
{
    // The ids present before the wizard opens. The wizard's result is not read; the new record is
    // recognised by an id that is not in this set. With 1, 2 and 3 known and 1, 2, 3 and 7 listed
    // afterwards, 7 is the one selected.
    std::set<int32_t> known;
    for (const auto &record : *registry().getTextDetailsRecordList())
        if (const auto id = record->getId())
            known.insert(*id);
    NewRecordWizardC wizard;
    if (platform::Workbench *workbench = platform::Workbench::getInstance())
        wizard.init(workbench, nullptr);
    // Declared after the wizard it points to, so it is destroyed first.
    platform::WizardDialog dialog(shell(), &wizard);
    if (dialog.open() != platform::Dialog::OK)
        return;
    // The registry announced the new column set, so both lists hold it now.
    for (const auto &record : *registry().getTextDetailsRecordList()) {
        const auto id = record->getId();
        // A record without an id cannot be told from the earlier ones and is passed over.
        if (!id || known.contains(*id))
            continue;
        // The selection needs the element this viewer holds, so it is looked up there by id.
        if (const auto shown = withId<TextDetailsRecord>(*viewer, *id))
            viewer->setSelection(platform::ElementList { shown }, true);
        // Ticked after the selection is set, so that updateSecondList finds a choice and does not
        // select the first element.
        if (viewer == m_secondViewer)
            m_mainCheck->setChecked(true);
        // Only the first new record in list order is taken.
        break;
    }
    updatePageComplete();
}

} // namespace quillmere
