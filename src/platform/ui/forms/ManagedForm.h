#pragma once

#include "platform/base/Object.h"
#include "platform/ui/workbench/ISelection.h"

#include <memory>
#include <vector>

namespace quillmere::platform {

class FormPage;
class FormToolkit;
class IFormPart;
class ScrolledForm;

// Holds the parts of one scrolled form with the toolkit they were made with:
// hands them the form's input, commits and refreshes them, passes the
// selection one part announces to the others, and tells its page when a part's
// dirty state changed. Owns its parts.
class ManagedForm
{
public:
    ManagedForm(FormToolkit &toolkit, ScrolledForm *form);
    ~ManagedForm();
    ManagedForm(const ManagedForm &) = delete;
    ManagedForm &operator=(const ManagedForm &) = delete;

    FormToolkit &getToolkit() const { return m_toolkit; }
    ScrolledForm *getForm() const { return m_form; }

    // Initialises the part with this form.
    void addPart(std::shared_ptr<IFormPart> part);
    void removePart(const std::shared_ptr<IFormPart> &part);
    const std::vector<std::shared_ptr<IFormPart>> &getParts() const { return m_parts; }

    // Tells every other part that listens what the source part now selects.
    void fireSelectionChanged(IFormPart *source, const SelectionPtr &selection);

    void setInput(const ObjectPtr &input);
    const ObjectPtr &getInput() const { return m_input; }

    void commit(bool onSave);
    // Refreshes the stale parts.
    void refresh();
    bool isDirty() const;
    bool isStale() const;
    void dirtyStateChanged();
    void staleStateChanged();
    void reflow(bool changed);
    void setFocus();

    void setContainer(FormPage *page) { m_container = page; }
    FormPage *getContainer() const { return m_container; }

    void dispose();

private:
    FormToolkit &m_toolkit;
    ScrolledForm *m_form;
    std::vector<std::shared_ptr<IFormPart>> m_parts;
    ObjectPtr m_input;
    FormPage *m_container = nullptr;
    bool m_disposed = false;
};

} // namespace quillmere::platform
