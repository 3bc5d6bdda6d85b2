#pragma once

#include "platform/ui/wizards/Wizard.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace quillmere {

class DoubleSelectionWizardPage;
class TextProfileRecord;

// Picks one text profile that the caller does not hold yet, and a count
// when asked for one. Builds no record: the opener makes its own item of the
// picked profile after the dialog closed with OK.
class RecordPickWizard : public platform::Wizard
{
    Q_OBJECT

public:
    // title heads the page; countAsked offers the count; leftOut: the
    // profiles never offered.
    RecordPickWizard(
        QString title, bool countAsked, std::vector<std::shared_ptr<TextProfileRecord>> leftOut);

    void addPages() override;
    bool performFinish() override;
    // Runs the wizard in a dialog through the dialog service; true when it finished.
    bool open(QWidget *shell);

    const std::shared_ptr<TextProfileRecord> &getPickedRecord() const { return m_picked; }
    std::optional<int> getCount() const { return m_count; }
    DoubleSelectionWizardPage *page() const { return m_page; }

private:
    QString m_title;
    bool m_countAsked;
    std::vector<std::shared_ptr<TextProfileRecord>> m_leftOut;
    DoubleSelectionWizardPage *m_page = nullptr;
    std::shared_ptr<TextProfileRecord> m_picked;
    std::optional<int> m_count;
};

} // namespace quillmere
