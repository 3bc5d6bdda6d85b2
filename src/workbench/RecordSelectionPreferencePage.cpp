/*
 * Builds a preference page with two linked lists, where the group chosen in the first decides the
 * members offered in the second. createFieldEditors() fills the group list from the registry and
 * the member list from the stored group id. Later changes of the group editor arrive in
 * propertyChange(), which refills the member list. Both paths go through groupIdOf() and
 * memberEntries().
 */
#include "workbench/RecordSelectionPreferencePage.h"

#include "core/AppActivator.h"
#include "core/LookupGroupMemberGroupIndex.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "platform/base/PreferenceStore.h"

namespace quillmere {

namespace {

QString translated(const char *text)
{
    return AppConstants::translated(text);
}

// Adds a record as a pair of shown name and stored decimal id. A record without an id is left out,
// as there would be nothing to store; one without a name gets an empty label.
template<typename Record>
void appendNamed(platform::ComboFieldEditor::Entries &entries, const Record &record)
{
    if (!record.getId())
        return;
    entries.emplace_back(record.getName().value_or(QString()), QString::number(*record.getId()));
}

} // namespace

RecordSelectionPreferencePage::RecordSelectionPreferencePage(
    std::shared_ptr<RecordRegistry> registry)
    : FieldEditorPreferencePage(GRID)
    , m_registry(std::move(registry))
{
    if (AppActivator *activator = AppActivator::getDefault())
        setPreferenceStore(&activator->getPreferenceStore());
    setDescription(translated(QT_TRANSLATE_NOOP("AppConstants",
        "The group and member that new entries and records start with.")));
}

int32_t RecordSelectionPreferencePage::groupIdOf(const QString &stored)
{
    bool parsed = false;
    // Surrounding spaces do not matter, so " 12 " gives 12, while "abc" or a number too large for
    // int gives 1. Text that parses is taken as it is: "0" gives 0, not the default.
    const int value = stored.trimmed().toInt(&parsed, 10);
    return parsed ? value : DEFAULT_GROUP_ID;
}

platform::ComboFieldEditor::Entries RecordSelectionPreferencePage::memberEntries(
    int32_t groupId) const
{
    const QString none = translated(NO_SELECTION);
    platform::ComboFieldEditor::Entries entries { { none, none } };
    if (!m_registry)
        return entries;
    if (const auto index = m_registry->getLookupGroupMemberGroupIndex()) {
        if (const auto members = index->get(groupId)) {
            for (const auto &member : *members) {
                if (member)
                    appendNamed(entries, *member);
            }
        }
    }
    return entries;
}

void RecordSelectionPreferencePage::createFieldEditors()
{
    platform::ComboFieldEditor::Entries groups;
    if (m_registry) {
        if (const auto list = m_registry->getLookupGroupList()) {
            for (const auto &group : *list) {
                if (group)
                    appendNamed(groups, *group);
            }
        }
    }
    m_groupEditor = new platform::ComboFieldEditor(
        QString::fromLatin1(AppConstants::PREF_LAST_GROUP_ID),
        translated(AppConstants::LABEL_GROUP) + QLatin1Char(':'), std::move(groups));
    addField(m_groupEditor);

    // The member editor takes its entries when it is built, before any group change is reported,
    // so the group is read from the store.
    const QString stored = getPreferenceStore()
        ? getPreferenceStore()->getString(QString::fromLatin1(AppConstants::PREF_LAST_GROUP_ID))
        : QString();
    m_memberEditor = new platform::ComboFieldEditor(
        QString::fromLatin1(AppConstants::PREF_LAST_GROUP_MEMBER_ID),
        translated(AppConstants::LABEL_GROUP_MEMBER) + QLatin1Char(':'), memberEntries(groupIdOf(stored)));
    addField(m_memberEditor);
}

void RecordSelectionPreferencePage::propertyChange(const PropertyChange &change)
{
    // The group editor is created first, so a change may find no member editor yet.
    if (change.source != m_groupEditor || !m_memberEditor)
        return;
    m_memberEditor->setEntries(memberEntries(groupIdOf(change.newValue.toString())));
}

} // namespace quillmere
