/*
 * Gathers the two dates and times of a new entry and the record it refers to, which is found by
 * narrowing from group to member to record. GroupMemberLists drives the first two combos; a change
 * of member refills the third through secondChosen. Registry topics followed from the constructor
 * refresh the lists while the page is open, keeping the chosen record where possible. The page is
 * complete with a first date and a chosen record. The value getters need createControl to have
 * run.
 */
#include "wizards/NewEntryWizardPage.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/CompositeRecord.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/wizards/PageCompleteListener.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "platform/ui/workbench/Workbench.h"
#include "wizards/DateTimeHelper.h"
#include "wizards/GroupMemberLists.h"
#include "wizards/NewRecordWizardA.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace quillmere {

namespace {

platform::DateTimeField *addDateField(QGridLayout *grid, int row, int column, int span,
    platform::DateTimeField::Kind kind, int width, const QString &objectName)
{
    // The grid must already belong to a widget, since that widget becomes the field's parent.
    auto *field = new platform::DateTimeField(kind, grid->parentWidget());
    field->setObjectName(objectName);
    field->setNullText(AppConstants::translated(AppConstants::EMPTY_DATE));
    field->setMinimumWidth(width);
    grid->addWidget(field, row, column, 1, span, Qt::AlignLeft);
    return field;
}

} // namespace

NewEntryWizardPage::NewEntryWizardPage()
    : RecordWizardPage(AppConstants::KIND_ENTRY, AppConstants::DESCRIPTION_ENTRY)
{
    // Following starts before any control exists, so the three handlers first check that what they
    // refresh has been created.
    follow(RecordRegistry::TOPIC_LOOKUP_GROUP, [this] { groupsChanged(); });
    follow(RecordRegistry::TOPIC_LOOKUP_GROUP_MEMBER, [this] { membersChanged(); });
    follow(RecordRegistry::TOPIC_COMPOSITE_RECORD, [this] { recordsChanged(); });
}

void NewEntryWizardPage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(3, 1);
    setControl(container);
    auto *completion = new platform::PageCompleteListener([this] { updatePageComplete(); }, this);

    const AppActivator *activator = AppActivator::getDefault();
    const QString datePattern = activator->getDatePattern().value_or(
        QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT));
    using Kind = platform::DateTimeField::Kind;

    addLabel(grid, 0, 0, AppConstants::LABEL_FIRST_DATE);
    m_firstDate = addDateField(grid, 0, 1, 1, Kind::Date, 120, QStringLiteral("firstDate"));
    m_firstDate->setPattern(datePattern);
    // Today is set before the field is watched, so this change does not run updatePageComplete
    // while the record combo is still missing. The other date and time fields are given no
    // starting value.
    m_firstDate->setSelection(QDate::currentDate().startOfDay());
    completion->watch(m_firstDate, &platform::DateTimeField::selectionChanged);
    addLabel(grid, 0, 2, AppConstants::LABEL_TIME)->setIndent(10);
    m_firstTime = addDateField(grid, 0, 3, 2, Kind::Time, 80, QStringLiteral("firstTime"));

    addLabel(grid, 1, 0, AppConstants::LABEL_SECOND_DATE);
    m_secondDate = addDateField(grid, 1, 1, 1, Kind::Date, 120, QStringLiteral("secondDate"));
    m_secondDate->setPattern(datePattern);
    addLabel(grid, 1, 2, AppConstants::LABEL_TIME)->setIndent(10);
    m_secondTime = addDateField(grid, 1, 3, 2, Kind::Time, 80, QStringLiteral("secondTime"));

    addLabel(grid, 2, 0, AppConstants::LABEL_GROUP);
    m_firstViewer = addCombo(grid, 2, 1, 3, QStringLiteral("firstCombo"), true);
    QPushButton *firstButton
        = addListButton(grid, 2, 4, AppConstants::BUTTON_LIST, QStringLiteral("firstListButton"));

    addLabel(grid, 3, 0, AppConstants::LABEL_GROUP_MEMBER);
    m_secondViewer = addCombo(grid, 3, 1, 3, QStringLiteral("secondCombo"), true);
    QPushButton *secondButton
        = addListButton(grid, 3, 4, AppConstants::BUTTON_LIST, QStringLiteral("secondListButton"));

    addLabel(grid, 4, 0, AppConstants::KIND_RECORD_A);
    m_recordAViewer = addCombo(grid, 4, 1, 3, QStringLiteral("recordACombo"), false);
    completion->watch(m_recordAViewer, &platform::StructuredViewer::selectionChanged);
    QPushButton *newButton = addListButton(
        grid, 4, 4, AppConstants::BUTTON_NEW_RECORD, QStringLiteral("newRecordAButton"));
    connect(newButton, &QPushButton::clicked, this, &NewEntryWizardPage::newRecordA);
    grid->setRowStretch(5, 1);

    // Connected before the lists start, so that the member chosen at the start also fills the
    // record combo.
    connect(m_secondViewer, &platform::StructuredViewer::selectionChanged, this,
        &NewEntryWizardPage::secondChosen);
    // Made only after both combos and both list buttons exist. A non-null m_lists therefore also
    // tells the topic handlers that every combo is there. The shell is passed as a function and so
    // looked up when it is needed.
    m_lists = new GroupMemberLists(
        m_firstViewer, m_secondViewer, firstButton, secondButton, [this] { return shell(); }, this);
    completion->watch(m_lists, &GroupMemberLists::groupChosen);
    // The group and member chosen last.
    m_lists->start(std::nullopt, std::nullopt);
    // Sets the first state of the page, whether or not starting the lists sent a signal.
    updatePageComplete();
}

std::shared_ptr<CompositeRecord> NewEntryWizardPage::getRecordA() const
{
    return selected<CompositeRecord>(m_recordAViewer);
}

std::optional<QDateTime> NewEntryWizardPage::getFirstDate() const
{
    return dayOf(m_firstDate);
}

// The time is returned as the field holds it, without the cut to midnight that the dates get; the
// wizard joins it to its day where both are needed.
std::optional<QDateTime> NewEntryWizardPage::getFirstTime() const
{
    return m_firstTime->getSelection();
}

std::optional<QDateTime> NewEntryWizardPage::getSecondDate() const
{
    return dayOf(m_secondDate);
}

std::optional<QDateTime> NewEntryWizardPage::getSecondTime() const
{
    return m_secondTime->getSelection();
}

// Reduces a field's value to the start of its day, so 3 May 14:30 becomes 3 May 00:00. An empty
// field stays absent.
std::optional<QDateTime> NewEntryWizardPage::dayOf(const platform::DateTimeField *field)
{
    const std::optional<QDateTime> value = field->getSelection();
    if (!value)
        return std::nullopt;
    return DateTimeHelper::startOfDay(*value);
}

// Shows the records filed under the chosen member and picks the first one. With no member, or no
// index in the registry, the combo gets the input made from a null list.
void NewEntryWizardPage::secondChosen()
{
    const std::optional<int32_t> memberId = idOf(selected<LookupGroupMember>(m_secondViewer));
    const auto index = registry().getCompositeRecordGroupIndex();
    m_recordAViewer->setInput(inputOf(memberId && index ? index->get(*memberId) : nullptr));
    selectFirst(*m_recordAViewer);
    updatePageComplete();
}

// Does nothing until createControl has made the first date field. Second date and both times may
// stay empty, as only the first date and the record count.
void NewEntryWizardPage::updatePageComplete()
{
    if (!m_firstDate)
        return;
    setPageComplete(!m_firstDate->isEmpty() && hasSelection(m_recordAViewer));
}

void NewEntryWizardPage::groupsChanged()
{
    if (!m_lists)
        return;
    // Remembered before the refresh, because a refresh that changes the member selection runs
    // secondChosen, which would move the choice to the first record.
    const platform::ElementList records = m_recordAViewer->getSelectedElements();
    m_lists->refreshGroups();
    // Restored only if something was chosen, so an empty selection does not override what the
    // refresh picked.
    if (!records.empty())
        m_recordAViewer->setSelection(records, false);
    updatePageComplete();
}

void NewEntryWizardPage::membersChanged()
{
    if (!m_lists)
        return;
    // Same care as in groupsChanged: refreshing the members can reset the chosen record through
    // secondChosen.
    const platform::ElementList records = m_recordAViewer->getSelectedElements();
    m_lists->refreshMembers();
    if (!records.empty())
        m_recordAViewer->setSelection(records, false);
    updatePageComplete();
}

// Reloads the records of the current member. Unlike secondChosen it does not pick the first record
// but puts the former choice back, so a record added elsewhere does not change what the user
// chose.
void NewEntryWizardPage::recordsChanged()
{
    // The member combo is created before this one, so this check covers both.
    if (!m_recordAViewer)
        return;
    const platform::ElementList records = m_recordAViewer->getSelectedElements();
    const std::optional<int32_t> memberId = idOf(selected<LookupGroupMember>(m_secondViewer));
    const auto index = registry().getCompositeRecordGroupIndex();
    m_recordAViewer->setInput(inputOf(memberId && index ? index->get(*memberId) : nullptr));
    if (!records.empty())
        m_recordAViewer->setSelection(records, false);
    updatePageComplete();
}

// Opens the wizard for a new record, starting from the current group and member, with 0 passed for
// either one that is missing. The dialog's answer is not used: changes to the records reach the
// combo through recordsChanged.
void NewEntryWizardPage::newRecordA()
{
    // Declared before the dialog, so it is destroyed after the dialog that points to it.
    NewRecordWizardA wizard(idOf(m_lists ? m_lists->getGroup() : nullptr).value_or(0),
        idOf(m_lists ? m_lists->getMember() : nullptr).value_or(0));
    if (platform::Workbench *workbench = platform::Workbench::getInstance())
        wizard.init(workbench, nullptr);
    platform::WizardDialog dialog(getControl() ? getControl()->window() : nullptr, &wizard);
    dialog.open();
}

} // namespace quillmere
