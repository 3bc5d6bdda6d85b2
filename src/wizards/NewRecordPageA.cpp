#include "wizards/NewRecordPageA.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "editors/FixedValueListEditListener.h"
#include "model/AppConstants.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/viewers/ComboViewer.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace quillmere {

NewRecordPageA::NewRecordPageA(
    std::optional<int32_t> presetFirstId, std::optional<int32_t> presetSecondId)
    : RecordWizardPage(AppConstants::KIND_RECORD_A, AppConstants::DESCRIPTION_RECORD_A)
    , m_presetFirstId(presetFirstId)
    , m_presetSecondId(presetSecondId)
{
    follow(RecordRegistry::TOPIC_LOOKUP_GROUP, [this] { groupsChanged(); });
    follow(RecordRegistry::TOPIC_LOOKUP_GROUP_MEMBER, [this] { membersChanged(); });
}

void NewRecordPageA::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setColumnStretch(1, 1);
    setControl(container);

    addLabel(grid, 0, 0, AppConstants::LABEL_NAME);
    m_nameText = addText(grid, 0, 1, 2, NAME_LIMIT, QStringLiteral("nameText"));
    connect(m_nameText, &QLineEdit::textChanged, this, &NewRecordPageA::updatePageComplete);
    addLabel(grid, 1, 0, AppConstants::LABEL_NOTE);
    m_noteText = addText(grid, 1, 1, 2, NOTE_LIMIT, QStringLiteral("noteText"));

    addLabel(grid, 2, 0, AppConstants::LABEL_GROUP_MEMBER);
    m_secondViewer = addCombo(grid, 2, 1, 1, QStringLiteral("secondCombo"), true);
    connect(m_secondViewer, &platform::StructuredViewer::selectionChanged, this,
        &NewRecordPageA::updatePageComplete);
    connect(
        addListButton(grid, 2, 2, AppConstants::BUTTON_LIST, QStringLiteral("secondListButton")),
        &QPushButton::clicked, this,
        [this] { FixedValueListEditListener(shell(), [this] { return getFirstRecord(); })(); });

    addLabel(grid, 3, 0, AppConstants::LABEL_GROUP);
    m_firstViewer = addCombo(grid, 3, 1, 1, QStringLiteral("firstCombo"), true);
    m_firstViewer->setInput(inputOf(registry().getLookupGroupList()));
    connect(m_firstViewer, &platform::StructuredViewer::selectionChanged, this,
        &NewRecordPageA::firstChosen);

    platform::PreferenceStore &preferences = AppActivator::getDefault()->getPreferenceStore();
    const int32_t firstId = m_presetFirstId.value_or(
        preferences.getInt(QString::fromLatin1(AppConstants::PREF_LAST_GROUP_ID)));
    selectOrFirst(*m_firstViewer, withId<LookupGroup>(*m_firstViewer, firstId));
    const int32_t secondId = m_presetSecondId.value_or(
        preferences.getInt(QString::fromLatin1(AppConstants::PREF_LAST_GROUP_MEMBER_ID)));
    if (secondId > 0) {
        if (const auto member = withId<LookupGroupMember>(*m_secondViewer, secondId))
            m_secondViewer->setSelection(platform::ElementList { member }, true);
    }

    connect(addListButton(grid, 3, 2, AppConstants::BUTTON_LIST, QStringLiteral("firstListButton")),
        &QPushButton::clicked, this, [this] { editList(std::type_index(typeid(LookupGroup))); });
    grid->setRowStretch(4, 1);
    updatePageComplete();
}

std::shared_ptr<LookupGroup> NewRecordPageA::getFirstRecord() const
{
    return selected<LookupGroup>(m_firstViewer);
}

std::shared_ptr<LookupGroupMember> NewRecordPageA::getSecondRecord() const
{
    return selected<LookupGroupMember>(m_secondViewer);
}

void NewRecordPageA::firstChosen()
{
    const std::optional<int32_t> groupId = idOf(getFirstRecord());
    const auto index = registry().getLookupGroupMemberGroupIndex();
    m_secondViewer->setInput(inputOf(groupId && index ? index->get(*groupId) : nullptr));
    selectFirst(*m_secondViewer);
    updatePageComplete();
}

void NewRecordPageA::updatePageComplete()
{
    if (!m_nameText)
        return;
    setPageComplete(
        !getNameText().isEmpty() && hasSelection(m_secondViewer) && hasSelection(m_firstViewer));
}

void NewRecordPageA::groupsChanged()
{
    if (!m_firstViewer)
        return;
    const platform::ElementList groups = m_firstViewer->getSelectedElements();
    const platform::ElementList members = m_secondViewer->getSelectedElements();
    m_firstViewer->setInput(inputOf(registry().getLookupGroupList()));
    if (!groups.empty())
        m_firstViewer->setSelection(groups, false);
    firstChosen();
    if (!members.empty())
        m_secondViewer->setSelection(members, false);
    updatePageComplete();
}

void NewRecordPageA::membersChanged()
{
    if (!m_secondViewer)
        return;
    const platform::ElementList members = m_secondViewer->getSelectedElements();
    firstChosen();
    if (!members.empty())
        m_secondViewer->setSelection(members, false);
    updatePageComplete();
}

} // namespace quillmere
