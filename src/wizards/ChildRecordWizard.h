#pragma once

#include "model/AppConstants.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/wizards/Wizard.h"
#include "platform/ui/wizards/WizardDialog.h"

#include <memory>

class QWidget;

namespace quillmere {

// "<prefix> <kind>" in the current language: the window title of a child
// wizard and the title of its page.
inline QString childWizardTitle(
    const char *kindName, const char *titlePrefix = AppConstants::CHILD_WIZARD_TITLE)
{
    return AppConstants::translated(titlePrefix) + QLatin1Char(' ')
        + AppConstants::translated(kindName);
}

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
        setWindowTitle(childWizardTitle(kindName, titlePrefix));
    }

    bool performFinish() final
    {
        m_result = buildResult();
        return m_result != nullptr;
    }

    // Runs the wizard in a dialog over the shell (null: the active window)
    // through the dialog service; true when it finished.
    bool open(QWidget *shell)
    {
        platform::WizardDialog dialog(shell, this);
        return dialog.open() == platform::Dialog::OK && m_result;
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
