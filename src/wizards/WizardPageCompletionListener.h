#pragma once

#include <QObject>
#include <QPointer>

class QComboBox;
class QLineEdit;

namespace quillmere {

class QuantitySelectionWizardPage;

// Runs the page's completion rule whenever its quantity field or its choice
// changes. Belongs to the page.
class WizardPageCompletionListener : public QObject
{
    Q_OBJECT

public:
    explicit WizardPageCompletionListener(QuantitySelectionWizardPage *page);

    void attach(QLineEdit *text, QComboBox *combo);
    void handleEvent();

private:
    QPointer<QuantitySelectionWizardPage> m_page;
};

} // namespace quillmere
