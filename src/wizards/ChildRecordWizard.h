#pragma once

#include "model/AppConstants.h"
#include "platform/ui/wizards/Wizard.h"

#include <memory>

namespace quillmere {

// The wizard that an editor page opens to make a new child of the record it
// shows. It keeps the parent, titles its window "<prefix> <kind>", and its
// finish only builds the child from the pages and keeps it: nothing is stored
// until the editor is saved. The opener reads getResult() after the dialog
// closed with OK; a cancelled wizard leaves it null.
template<typename Parent, typename Child>
class ChildRecordWizard : public platform::Wizard
{
public:
    // titlePrefix and kindName: untranslated texts of AppConstants.
    ChildRecordWizard(std::shared_ptr<Parent> parent, const char *titlePrefix, const char *kindName)
        : m_parent(std::move(parent))
    {
        setWindowTitle(AppConstants::translated(titlePrefix) + QLatin1Char(' ')
            + AppConstants::translated(kindName));
    }

    bool performFinish() final
    {
        m_result = buildResult();
        return m_result != nullptr;
    }

    const std::shared_ptr<Child> &getResult() const { return m_result; }
    const std::shared_ptr<Parent> &getParent() const { return m_parent; }

protected:
    // The new child from the pages' values; null keeps the dialog open.
    virtual std::shared_ptr<Child> buildResult() = 0;

private:
    std::shared_ptr<Parent> m_parent;
    std::shared_ptr<Child> m_result;
};

} // namespace quillmere
