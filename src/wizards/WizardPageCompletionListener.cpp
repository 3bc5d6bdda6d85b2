/*
 * Connects a text field and a combo box to the completion rule of a page, so that a change in
 * either runs updatePageComplete.
 */
#include "wizards/WizardPageCompletionListener.h"

#include "wizards/QuantitySelectionWizardPage.h"

#include <QComboBox>
#include <QLineEdit>

namespace quillmere {

// The page is also the QObject parent, so it deletes this listener; the QPointer in m_page turns
// null once the page is gone.
WizardPageCompletionListener::WizardPageCompletionListener(QuantitySelectionWizardPage *page)
    : QObject(page)
    , m_page(page)
{ }

void WizardPageCompletionListener::attach(QLineEdit *text, QComboBox *combo)
{
    // Attaching only connects and does not run the rule, so the state at that moment is not
    // checked here.
    connect(text, &QLineEdit::textChanged, this, &WizardPageCompletionListener::handleEvent);
    connect(
        combo, &QComboBox::currentIndexChanged, this, &WizardPageCompletionListener::handleEvent);
}

void WizardPageCompletionListener::handleEvent()
{
    if (m_page)
        m_page->updatePageComplete();
}

} // namespace quillmere
