#pragma once

#include "editors/AppFormEditor.h"

#include <memory>

namespace quillmere {

// An AppFormEditor whose record context is a Context (a RecordEditContext):
// made by init, matched against removal events by the working copy's id, and
// accepted after a save. The editor of a record class derives from it and adds
// its pages, its save call, its registry update and its tab name.
template<typename Context>
class RecordFormEditor : public AppFormEditor
{
public:
    using Record = typename Context::RecordPtr::element_type;

    // Present after a successful init.
    Context *getContext() const { return m_context.get(); }

    bool isEditedRecord(const platform::ObjectPtr &object) const override
    {
        const auto record = std::dynamic_pointer_cast<const Record>(object);
        if (!record || !m_context)
            return false;
        const auto id = m_context->getWorking()->getId();
        return id && record->getId() == id;
    }

protected:
    using AppFormEditor::AppFormEditor;

    void createContext() override { m_context = std::make_unique<Context>(*this); }
    void acceptSaved() override { m_context->accept(); }

private:
    std::unique_ptr<Context> m_context;
};

} // namespace quillmere
