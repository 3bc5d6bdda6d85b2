#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QWidget;

namespace quillmere {

namespace platform {
class ComboViewer;
} // namespace platform

class LookupGroup;
class LookupGroupMember;

// The cascading group and member lists of a creation page: the group list
// shows the registry's groups, choosing a group fills the member list with
// that group's members and selects the first. The lists' buttons edit the
// groups and the chosen group's members. The page lays the viewers and
// buttons out and hands them over; it calls refreshGroups/refreshMembers when
// the registry announces a change of either list, which keeps what is chosen.
class GroupMemberLists : public QObject
{
    Q_OBJECT

public:
    GroupMemberLists(platform::ComboViewer *groups, platform::ComboViewer *members,
        QPushButton *groupsButton, QPushButton *membersButton, std::function<QWidget *()> shell,
        QObject *parent);

    // Chooses the group (else the one remembered in the preferences, else the
    // first) and then the member (else the remembered one, else the group's
    // first).
    void start(std::optional<int32_t> groupId, std::optional<int32_t> memberId);

    std::shared_ptr<LookupGroup> getGroup() const;
    std::shared_ptr<LookupGroupMember> getMember() const;
    platform::ComboViewer *getGroupViewer() const { return m_groups; }
    platform::ComboViewer *getMemberViewer() const { return m_members; }

    void refreshGroups();
    void refreshMembers();

signals:
    // A group was chosen and the member list filled for it.
    void groupChosen();

private:
    void fillMembers();

    QPointer<platform::ComboViewer> m_groups;
    QPointer<platform::ComboViewer> m_members;
};

} // namespace quillmere
