/*
 * Offers a two-step pick in which the group combo decides what the record combo lists. groupChosen
 * is the one place that fills the record combo: it looks up the group's profiles in the registry's
 * index, drops the left-out ones and selects the first that remains. It runs once while the page
 * is built, on each change of group, and from profilesChanged when the registry announces changes
 * to either record type. Completeness depends on the record combo alone.
 */
#include "wizards/DoubleSelectionWizardPage.h"

#include "core/RecordRegistry.h"
#include "core/TextProfileRecordGroupIndex.h"
#include "model/AppConstants.h"
#include "model/TextDetailsRecord.h"
#include "model/TextProfileRecord.h"
#include "platform/ui/viewers/ComboViewer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

namespace quillmere {

DoubleSelectionWizardPage::DoubleSelectionWizardPage(
    const QString &title, bool countAsked, std::vector<std::shared_ptr<TextProfileRecord>> leftOut)
    : RecordWizardPage(title, AppConstants::DESCRIPTION_RECORD_PICK)
    , m_countAsked(countAsked)
    , m_leftOut(std::move(leftOut))
{
    // Both topics lead to the same refill, since a change to either type can alter what the two
    // combos show.
    follow(RecordRegistry::TOPIC_TEXT_DETAILS_RECORD, [this] { profilesChanged(); });
    follow(RecordRegistry::TOPIC_TEXT_PROFILE_RECORD, [this] { profilesChanged(); });
}

void DoubleSelectionWizardPage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(1, 1);
    setControl(container);

    addLabel(grid, 0, 0, AppConstants::LABEL_COLUMN_SET);
    m_groupViewer = addCombo(grid, 0, 1, 1, QStringLiteral("groupCombo"), true);
    m_groupViewer->setInput(inputOf(registry().getTextDetailsRecordList()));
    addLabel(grid, 1, 0, AppConstants::KIND_RECORD_D);
    m_recordViewer = addCombo(grid, 1, 1, 1, QStringLiteral("recordCombo"), true);
    connect(m_recordViewer, &platform::StructuredViewer::selectionChanged, this,
        &DoubleSelectionWizardPage::updatePageComplete);

    QLabel *countLabel = addLabel(grid, 2, 0, AppConstants::LABEL_COUNT);
    m_countField = new QSpinBox(container);
    m_countField->setObjectName(QStringLiteral("countField"));
    m_countField->setRange(COUNT_MINIMUM, COUNT_MAXIMUM);
    m_countField->setSingleStep(1);
    m_countField->setValue(COUNT_MINIMUM);
    grid->addWidget(m_countField, 2, 1, Qt::AlignLeft);
    // The count row is built in either case and only hidden when not asked for, so getCount then
    // gives the starting value of 1.
    countLabel->setVisible(m_countAsked);
    m_countField->setVisible(m_countAsked);
    grid->setRowStretch(3, 1);

    selectFirst(*m_groupViewer);
    // Called directly to fill the record combo for the first group; the signal is connected only
    // afterwards, so selectFirst does not trigger a second fill.
    groupChosen();
    connect(m_groupViewer, &platform::StructuredViewer::selectionChanged, this,
        &DoubleSelectionWizardPage::groupChosen);
}

std::shared_ptr<TextDetailsRecord> DoubleSelectionWizardPage::getSelectedGroup() const
{
    return selected<TextDetailsRecord>(m_groupViewer);
}

std::shared_ptr<TextProfileRecord> DoubleSelectionWizardPage::getSelectedRecord() const
{
    return selected<TextProfileRecord>(m_recordViewer);
}

int DoubleSelectionWizardPage::getCount() const
{
    return m_countField ? m_countField->value() : COUNT_MINIMUM;
}

void DoubleSelectionWizardPage::updatePageComplete()
{
    setPageComplete(hasSelection(m_recordViewer));
}

void DoubleSelectionWizardPage::groupChosen()
{
    platform::ElementList profiles;
    const std::shared_ptr<TextDetailsRecord> group = getSelectedGroup();
    const auto index = registry().getTextProfileRecordGroupIndex();
    // Without a group, an id or an index the list stays empty, and the page ends up incomplete.
    if (group && group->getId() && index) {
        if (const auto found = index->map.find(*group->getId());
            found != index->map.end() && found->second) {
            for (const auto &profile : *found->second) {
                // Compares ids, not pointers, so another instance of the same record is left out
                // as well. With 7 left out, profiles 5, 7 and 9 become 5 and 9. A profile without
                // an id is never left out.
                const bool leftOut = std::any_of(m_leftOut.begin(), m_leftOut.end(),
                    [&](const std::shared_ptr<TextProfileRecord> &other) {
                        return other && profile && other->getId()
                            && other->getId() == profile->getId();
                    });
                if (profile && !leftOut)
                    profiles.push_back(profile);
            }
        }
    }
    m_recordViewer->setInput(listInputOf(std::move(profiles)));
    selectFirst(*m_recordViewer);
    updatePageComplete();
}

void DoubleSelectionWizardPage::profilesChanged()
{
    if (!m_groupViewer)
        return;
    const platform::ElementList group = m_groupViewer->getSelectedElements();
    const platform::ElementList record = m_recordViewer->getSelectedElements();
    {
        // Keeps groupChosen from running on the half-restored group combo; it is called once
        // below, when the group is back in place.
        const QSignalBlocker blocker(m_groupViewer);
        m_groupViewer->setInput(inputOf(registry().getTextDetailsRecordList()));
        m_groupViewer->setSelection(group, false);
    }
    groupChosen();
    // groupChosen has just selected the first profile, so the earlier choice has to be restored
    // after it.
    if (!record.empty())
        m_recordViewer->setSelection(record, false);
    updatePageComplete();
}

} // namespace quillmere
