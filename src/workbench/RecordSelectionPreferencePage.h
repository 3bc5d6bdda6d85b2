#pragma once

#include "platform/ui/workbench/ComboFieldEditor.h"
#include "platform/ui/workbench/FieldEditorPreferencePage.h"

#include <QPointer>

#include <memory>

namespace quillmere {

class RecordRegistry;

// The page that chooses the group and the member that the new-entry and
// new-record pages offer first. The member list holds the chosen group's
// members after a no-selection row and follows the group list at once, before
// the page is confirmed. Both store the chosen record's id in decimal; a
// stored group id that does not parse counts as group 1.
class RecordSelectionPreferencePage : public platform::FieldEditorPreferencePage
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.preferences.records";
    // Shown and stored for "no member chosen"; the pages that read the key take it as none.
    static constexpr const char *NO_SELECTION = QT_TRANSLATE_NOOP("AppConstants", "(none)");
    static constexpr int DEFAULT_GROUP_ID = 1;

    // Without a registry both lists hold only what they must (the member list
    // its no-selection row).
    explicit RecordSelectionPreferencePage(std::shared_ptr<RecordRegistry> registry);

    platform::ComboFieldEditor *getGroupEditor() const { return m_groupEditor; }
    platform::ComboFieldEditor *getMemberEditor() const { return m_memberEditor; }

    // The member entries of a group: the no-selection row, then the members.
    platform::ComboFieldEditor::Entries memberEntries(int32_t groupId) const;
    // A stored id as a number; an empty or unparsable text is the default group.
    static int32_t groupIdOf(const QString &stored);

protected:
    void createFieldEditors() override;
    void propertyChange(const PropertyChange &change) override;

private:
    std::shared_ptr<RecordRegistry> m_registry;
    QPointer<platform::ComboFieldEditor> m_groupEditor;
    QPointer<platform::ComboFieldEditor> m_memberEditor;
};

} // namespace quillmere
