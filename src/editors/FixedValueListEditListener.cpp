/*
 * Carries one edit of a group's members from the click to the registry. Guards come first, then
 * ValueListDialog works on a list of the current members, and the rows it reports as removed or
 * added are turned into typed member lists. ValueListKind supplies the texts, the length limit and
 * the store step, whose callback passes the typed lists on to the registry.
 */
#include "editors/FixedValueListEditListener.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "editors/ValueListDialog.h"
#include "editors/ValueListKind.h"
#include "model/AppConstants.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "platform/ui/workbench/SafeRunner.h"

namespace quillmere {

FixedValueListEditListener::FixedValueListEditListener(
    QWidget *parentShell, std::function<std::shared_ptr<LookupGroup>()> group)
    : m_parentShell(parentShell)
    , m_group(std::move(group))
{ }

void FixedValueListEditListener::operator()() const
{
    platform::SafeRunner::run("Editing the members of a group", [this] {
        const std::shared_ptr<LookupGroup> group = m_group ? m_group() : nullptr;
        const ValueListKind *kind = ValueListKind::byClass(typeid(LookupGroupMember));
        if (!group || !group->getId() || !kind || !AppActivator::getDefault())
            return;
        // A group without a member list leaves the rows empty; the dialog still opens, so first
        // members can be entered.
        platform::ElementList rows;
        if (const auto members = group->getMembers())
            rows.assign(members->begin(), members->end());
        const QString name = group->getName().value_or(QString());
        const QString title = AppConstants::translated(kind->title).arg(name);
        ValueListDialog dialog(m_parentShell, *kind,
            AppConstants::translated(kind->prompt).arg(name),
            title + QLatin1Char(' ')
                + AppConstants::translated(AppConstants::VALUE_LIST_TITLE_SUFFIX),
            AppConstants::translated(AppConstants::VALUE_LIST_LIMIT).arg(kind->maxLength),
            kind->maxLength, std::move(rows));
        if (dialog.open() != platform::Dialog::OK)
            return;
        const platform::ElementList removed = dialog.removedRows();
        const platform::ElementList added = dialog.addedRows();
        if (removed.empty() && added.empty())
            return;
        RecordRegistry::Records<LookupGroupMember> addedMembers;
        RecordRegistry::Records<LookupGroupMember> removedMembers;
        for (const auto &row : added) {
            auto member = std::dynamic_pointer_cast<LookupGroupMember>(row);
            // The group's id ties a new member to its group, so it must be set before store
            // receives the row; the guard above has made sure that the id exists.
            member->setNumber(group->getId());
            addedMembers.push_back(std::move(member));
        }
        for (const auto &row : removed)
            removedMembers.push_back(std::dynamic_pointer_cast<LookupGroupMember>(row));
        // The callback holds the two member lists and the group by reference, so it may run only
        // while this call is active.
        kind->store(m_parentShell, removed, added, [&](RecordRegistry &registry) {
            registry.applyLookupGroupMemberChanges(group, addedMembers, removedMembers);
        });
    });
}

} // namespace quillmere
