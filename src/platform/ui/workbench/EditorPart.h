#pragma once

#include "platform/base/EditorInput.h"
#include "platform/ui/workbench/WorkbenchPart.h"

#include <memory>

namespace quillmere::platform {

// An editor: a part in the editor area, opened on an input. It keeps its own
// dirty state and announces changes of it with PROP_DIRTY; the page asks before
// closing a dirty editor and saves through doSave.
class EditorPart : public WorkbenchPart
{
    Q_OBJECT

public:
    // Called once before createPartControl; may throw PartInitException. Subclasses
    // that override it call the base (or setSite and setInput themselves).
    virtual void init(PartSite *site, std::shared_ptr<EditorInput> input);

    const std::shared_ptr<EditorInput> &getEditorInput() const { return m_input; }
    PartSite *getEditorSite() const { return getSite(); }

    virtual bool isDirty() const { return false; }
    // Saves the edits. An editor whose save fails stays dirty.
    virtual void doSave() { }
    virtual void doSaveAs() { }
    virtual bool isSaveAsAllowed() const { return false; }
    // Whether closing the editor should ask to save it.
    virtual bool isSaveOnCloseNeeded() const { return isDirty(); }

protected:
    void setInput(std::shared_ptr<EditorInput> input);

private:
    std::shared_ptr<EditorInput> m_input;
};

} // namespace quillmere::platform
