#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace quillmere {

class LookupGroup;

// The button that edits the members of one group: opens ValueListDialog on the
// group's members and, after OK, stores the removed and added members (a new
// member belongs to the group) in one transaction and tells the registry. The
// group is asked for on every click, so a page can follow its group choice;
// without a group nothing opens.
class FixedValueListEditListener
{
public:
    FixedValueListEditListener(
        QWidget *parentShell, std::function<std::shared_ptr<LookupGroup>()> group);

    void operator()() const;

private:
    QPointer<QWidget> m_parentShell;
    std::function<std::shared_ptr<LookupGroup>()> m_group;
};

} // namespace quillmere
