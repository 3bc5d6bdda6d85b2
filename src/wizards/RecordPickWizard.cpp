/*
 * Runs a one-page wizard that hands back a picked profile and a count instead of storing anything.
 * addPages makes the page, performFinish copies its values into the wizard, and open reports
 * whether a pick was made.
 */
#include "wizards/RecordPickWizard.h"

#include "model/TextProfileRecord.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "wizards/ChildRecordWizard.h"
#include "wizards/DoubleSelectionWizardPage.h"

namespace quillmere {

RecordPickWizard::RecordPickWizard(
    QString title, bool countAsked, std::vector<std::shared_ptr<TextProfileRecord>> leftOut)
    : m_title(std::move(title))
    , m_countAsked(countAsked)
    , m_leftOut(std::move(leftOut))
{
    setWindowTitle(childWizardTitle(AppConstants::KIND_RECORD_PICK));
}

void RecordPickWizard::addPages()
{
    m_page = new DoubleSelectionWizardPage(
        m_title.isEmpty() ? getWindowTitle() : m_title, m_countAsked, m_leftOut);
    addPage(m_page);
}

bool RecordPickWizard::performFinish()
{
    // Copied here so that the getters answer from the wizard, not from the page; a null pick makes
    // the finish return false.
    m_picked = m_page->getSelectedRecord();
    m_count = m_page->getCount();
    return m_picked != nullptr;
}

bool RecordPickWizard::open(QWidget *shell)
{
    platform::WizardDialog dialog(shell, this);
    return dialog.open() == platform::Dialog::OK && m_picked;
}

} // namespace quillmere
