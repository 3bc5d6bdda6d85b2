#pragma once

#include "editors/EditorCloseEventHandler.h"
#include "platform/base/Object.h"
#include "platform/ui/forms/FormEditor.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace quillmere {

class ResultRowReader;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;

// The frame of the record form editors: one record, opened on its editor input,
// read afresh into a record context, edited by the pages in the context's
// working copy and saved in one transaction.
//
//   - init makes the context (createContext); any failure to read the record
//     (another kind of input, a missing record, a database error) becomes a
//     PartInitException with the failure as its cause, and the editor does not
//     open. It names the tab (computePartName), makes the three text-state
//     listeners the pages attach to their text fields, and activates cut, copy
//     and paste for the editor's fields (EditCommandHandler).
//   - Save (FormEditor::doSave, only when dirty) opens a UnitOfWork, has the
//     subclass write the difference (saveRecord) and commits. Only then the
//     registry hears of it (publishSaved), the tab is renamed when the name
//     changed, the context accepts the working copy and the pages refresh. A
//     failure rolls the transaction back and passes on: the editor stays dirty
//     with the user's edits, the registry unchanged, and the caller shows it.
//   - A registry event that reports the edited record removed closes the editor
//     unsaved (EditorCloseEventHandler, from construction to dispose).
//
// A subclass is a RecordFormEditor<Context>, which supplies the context part.
class AppFormEditor : public platform::FormEditor
{
    Q_OBJECT

public:
    ~AppFormEditor() override;

    void init(platform::PartSite *site, std::shared_ptr<platform::EditorInput> input) final;
    void doSaveAs() final { }
    bool isSaveAsAllowed() const final { return false; }
    void dispose() override;

    // Whether the record is the one this editor edits (same class and id).
    virtual bool isEditedRecord(const platform::ObjectPtr &record) const = 0;

    // The listeners that the pages attach to their text fields; present after init.
    TextStateKeyListener *getKeyListener() const { return m_keyListener; }
    TextStateMouseListener *getMouseListener() const { return m_mouseListener; }
    TextStateFocusListener *getFocusListener() const { return m_focusListener; }

    const EditorCloseEventHandler &getCloseHandler() const { return m_closeHandler; }

protected:
    // topic: the registry topic of the edited record's class.
    explicit AppFormEditor(const char *topic);

    // Reads the record into a new context; throws when it cannot.
    virtual void createContext() = 0;
    // The tab's name for the working copy.
    virtual QString computePartName() const = 0;
    // Writes the difference between the stored and the working state; no commit.
    virtual void saveRecord(ResultRowReader &connection) = 0;
    // Tells the registry of the saved record.
    virtual void publishSaved() = 0;
    // Takes the working copy as the stored state.
    virtual void acceptSaved() = 0;
    // Shows the accepted state on the pages that need it.
    virtual void refreshPages() { }

    // Adds the page that make builds; a page that cannot be built or added is
    // logged and left out, and the editor opens with the others.
    void addPageLogged(const char *pageName, const std::function<platform::FormPage *()> &make);

    void pageChange(int newPageIndex) override;
    void performSave() final;

private:
    EditorCloseEventHandler m_closeHandler;
    // Children of the editor, so they live as long as it.
    TextStateKeyListener *m_keyListener = nullptr;
    TextStateMouseListener *m_mouseListener = nullptr;
    TextStateFocusListener *m_focusListener = nullptr;
};

} // namespace quillmere
