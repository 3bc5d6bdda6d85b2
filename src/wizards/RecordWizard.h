#pragma once

#include "platform/ui/wizards/Wizard.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace quillmere {

namespace platform {
class EditorInput;
class SqlError;
class StructuredSelection;
class Workbench;
class WizardPage;
} // namespace platform

class RecordRegistry;
class ResultRowReader;

// A creation wizard of one of the top-level record kinds: one page collects
// the values, and Finish runs one fixed sequence. The new record is built
// from the page, stored and committed in one unit of work, added to the
// registry (which announces it to every view), and opened in its editor on
// the active page. A failing store rolls the unit back, shows one error box
// and keeps the dialog open with the user's values, so that the next Finish
// starts again from a new record. Once the record is stored the dialog
// closes: a registry or an editor that cannot take it is logged.
class RecordWizard : public platform::Wizard
{
    Q_OBJECT

public:
    // What Finish does with the record that newRecord built.
    struct NewRecord
    {
        std::function<void(ResultRowReader &)> store;
        std::function<void(RecordRegistry &)> announce;
        std::function<std::shared_ptr<platform::EditorInput>()> editorInput;
    };

    // kindName: the untranslated name text of the record kind; editorId: the
    // editor that opens the new record.
    RecordWizard(const char *kindName, const char *editorId);

    // The workbench reaches the active page at Finish; the selection is not used.
    void init(platform::Workbench *workbench,
        const std::shared_ptr<const platform::StructuredSelection> &selection);

    // Sets the window title and adds the one page.
    void addPages() final;
    bool performFinish() final;

    QString kindName() const;
    platform::WizardPage *page() const { return m_page; }

protected:
    virtual platform::WizardPage *createPage() = 0;
    // A new record from the page's values and how to store, announce and open it.
    virtual NewRecord newRecord() = 0;
    // The message of the error box after a failing store.
    virtual QString storeFailureMessage(const platform::SqlError &error) const;

private:
    void openEditor(const std::shared_ptr<platform::EditorInput> &input) const;

    const char *m_kindName;
    const char *m_editorId;
    platform::Workbench *m_workbench = nullptr;
    platform::WizardPage *m_page = nullptr;
};

} // namespace quillmere
