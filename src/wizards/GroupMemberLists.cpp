/*
 * Keeps a member combo in step with the group chosen in another combo. A selection change in the
 * group viewer runs fillMembers, which looks the members up in the registry's index by group id,
 * selects the first and then emits groupChosen. The constructor only fills the groups and connects
 * the signals; start makes the opening selection. Both refresh methods go through fillMembers too
 * and afterwards put back the selection they saved.
 */
#include "wizards/GroupMemberLists.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "editors/FixedValueListEditListener.h"
#include "editors/ValueListEditListener.h"
#include "model/AppConstants.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "wizards/RecordWizardPage.h"

#include <QPushButton>

#include <typeindex>

namespace quillmere {

namespace {

RecordRegistry &registry()
{
    return *AppActivator::getDefault()->getRecordRegistry();
}

} // namespace

GroupMemberLists::GroupMemberLists(platform::ComboViewer *groups, platform::ComboViewer *members,
    QPushButton *groupsButton, QPushButton *membersButton, std::function<QWidget *()> shell,
    QObject *parent)
    : QObject(parent)
    , m_groups(groups)
    , m_members(members)
{
    m_groups->setInput(RecordWizardPage::inputOf(registry().getLookupGroupList()));
    connect(m_groups, &platform::StructuredViewer::selectionChanged, this,
        &GroupMemberLists::fillMembers);
    // The window is asked for through shell at each click, not stored at construction. The member
    // editor likewise gets a function for the group, not a group fixed when the page was built.
    connect(groupsButton, &QPushButton::clicked, this,
        [shell] { ValueListEditListener(shell(), std::type_index(typeid(LookupGroup)))(); });
    connect(membersButton, &QPushButton::clicked, this,
        [this, shell] { FixedValueListEditListener(shell(), [this] { return getGroup(); })(); });
}

void GroupMemberLists::start(std::optional<int32_t> groupId, std::optional<int32_t> memberId)
{
    platform::PreferenceStore &preferences = AppActivator::getDefault()->getPreferenceStore();
    // An id that no longer exists (or none) chooses the first group.
    const int32_t group = groupId.value_or(
        preferences.getInt(QString::fromLatin1(AppConstants::PREF_LAST_GROUP_ID)));
    // The group has to be chosen before the member is looked up, because withId searches the
    // member viewer, whose contents come from fillMembers.
    RecordWizardPage::selectOrFirst(
        *m_groups, RecordWizardPage::withId<LookupGroup>(*m_groups, group));
    const int32_t member = memberId.value_or(
        preferences.getInt(QString::fromLatin1(AppConstants::PREF_LAST_GROUP_MEMBER_ID)));
    // Zero or a negative id counts as no member. An id outside the chosen group is not found
    // either, and in both cases the first member picked by fillMembers stays selected.
    if (member > 0) {
        if (const auto chosen = RecordWizardPage::withId<LookupGroupMember>(*m_members, member))
            m_members->setSelection(platform::ElementList { chosen }, true);
    }
}

std::shared_ptr<LookupGroup> GroupMemberLists::getGroup() const
{
    return RecordWizardPage::selected<LookupGroup>(m_groups);
}

std::shared_ptr<LookupGroupMember> GroupMemberLists::getMember() const
{
    return RecordWizardPage::selected<LookupGroupMember>(m_members);
}

void GroupMemberLists::fillMembers()
{
    if (!m_groups || !m_members)
        return;
    // With no group, a group without an id or no index, the input is built from null instead of a
    // member list.
    const std::optional<int32_t> groupId = RecordWizardPage::idOf(getGroup());
    const auto index = registry().getLookupGroupMemberGroupIndex();
    m_members->setInput(
        RecordWizardPage::inputOf(groupId && index ? index->get(*groupId) : nullptr));
    RecordWizardPage::selectFirst(*m_members);
    // Emitted last, so that listeners find the new members and a selection in place. The refresh
    // methods also trigger it, before they restore the earlier member.
    emit groupChosen();
}

void GroupMemberLists::refreshGroups()
{
    if (!m_groups || !m_members)
        return;
    // Both selections must be saved before anything is refilled, since fillMembers moves the
    // member selection to the first entry.
    const platform::ElementList groups = m_groups->getSelectedElements();
    const platform::ElementList members = m_members->getSelectedElements();
    m_groups->setInput(RecordWizardPage::inputOf(registry().getLookupGroupList()));
    if (!groups.empty())
        m_groups->setSelection(groups, false);
    // Called directly, so the members are rebuilt whether or not restoring the group signals a
    // change.
    fillMembers();
    if (!members.empty())
        m_members->setSelection(members, false);
}

void GroupMemberLists::refreshMembers()
{
    if (!m_members)
        return;
    const platform::ElementList members = m_members->getSelectedElements();
    fillMembers();
    if (!members.empty())
        m_members->setSelection(members, false);
}

} // namespace quillmere
