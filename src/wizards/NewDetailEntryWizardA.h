#pragma once

#include "platform/ui/wizards/Wizard.h"

#include <memory>

class QWidget;

namespace quillmere {

class ImageRecord;
class NewDetailEntryPageA;

// Makes one picture from a file: the file's bytes, the JPEG copy, the name as
// typed and the note (trimmed; a blank note gives none). It stores nothing:
// the opener wraps the picture in its own list item, and the picture reaches
// the database when the opener's editor is saved. getResult() stays null
// until Finish.
class NewDetailEntryWizardA : public platform::Wizard
{
    Q_OBJECT

public:
    explicit NewDetailEntryWizardA(bool showDetails = true);

    void addPages() override;
    bool performFinish() override;

    // Runs the wizard in a dialog over the shell (null: the active window)
    // through the dialog service; true when it finished.
    bool open(QWidget *shell);

    const std::shared_ptr<ImageRecord> &getResult() const { return m_result; }
    NewDetailEntryPageA *page() const { return m_page; }

private:
    bool m_showDetails;
    std::shared_ptr<ImageRecord> m_result;
    NewDetailEntryPageA *m_page = nullptr;
};

} // namespace quillmere
