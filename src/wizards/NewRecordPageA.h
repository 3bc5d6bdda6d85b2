#pragma once

#include "wizards/RecordWizardPage.h"

#include <cstdint>
#include <memory>
#include <optional>

class QLineEdit;

namespace quillmere {

class GroupMemberLists;
class LookupGroup;
class LookupGroupMember;

// The page of a new composite record: its name, a note, and the group and
// member it belongs to. Choosing a group fills the member list and selects
// its first member. It starts on the preset group and member (else the last
// ones remembered in the preferences) and follows changes of both lists. It
// is complete with a name that is not blank and both lists chosen.
class NewRecordPageA : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 50;
    static constexpr int NOTE_LIMIT = 50;

    NewRecordPageA(std::optional<int32_t> presetFirstId, std::optional<int32_t> presetSecondId);

    void createControl(QWidget *parent) override;

    // Trimmed.
    QString getNameText() const { return trimmed(m_nameText); }
    // Trimmed; nothing when blank.
    std::optional<QString> getNoteText() const { return optionalText(m_noteText); }
    std::shared_ptr<LookupGroup> getFirstRecord() const;
    std::shared_ptr<LookupGroupMember> getSecondRecord() const;

private:
    void updatePageComplete();

    std::optional<int32_t> m_presetFirstId;
    std::optional<int32_t> m_presetSecondId;
    QLineEdit *m_nameText = nullptr;
    QLineEdit *m_noteText = nullptr;
    platform::ComboViewer *m_secondViewer = nullptr;
    platform::ComboViewer *m_firstViewer = nullptr;
    GroupMemberLists *m_lists = nullptr;
};

} // namespace quillmere
