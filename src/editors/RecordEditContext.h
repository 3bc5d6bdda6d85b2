#pragma once

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/RecordRegistry.h"
#include "editors/ContextConnection.h"
#include "platform/base/Errors.h"
#include "platform/ui/forms/FormEditor.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace quillmere {

// What the record contexts of the form editors share: the record as stored and
// the working copy that the pages edit, the dirty test between the two, and the
// acceptance of the working copy as the new stored state after a save.
//
// The working copy is one object for the life of the editor: pages take it when
// they are built, so reload, revert and accept change what it holds, never which
// object it is. Dirty means that the two states differ in any field or child
// (deepEquals), not only in their identity.
//
// Record is the record class, Input the editor input that carries it. A subclass
// says how its record is read (read) and, where the record holds them, which
// parts to prepare after reading or copying (prepare) and which picture bytes to
// drop once saved (clearTransient); its constructor ends with reload(). The
// record is read through the started activator's database handle, with the
// activator's registry resolving its references.
template<typename Record, typename Input>
class RecordEditContext
{
public:
    using RecordPtr = std::shared_ptr<Record>;

    virtual ~RecordEditContext() = default;
    RecordEditContext(const RecordEditContext &) = delete;
    RecordEditContext &operator=(const RecordEditContext &) = delete;

    const RecordPtr &getStored() const { return m_stored; }
    const RecordPtr &getWorking() const { return m_working; }
    const std::shared_ptr<RecordRegistry> &registry() const { return m_registry; }
    platform::FormEditor &editor() const { return m_editor; }

    bool isDirty() const { return !m_stored->deepEquals(m_working.get()); }
    // Tells the editor whether it is dirty.
    void updateDirty() const { m_editor.setDirty(isDirty()); }

    // Reads the record again by its id; it becomes the stored state, and the
    // working copy takes a copy of it.
    void reload()
    {
        const std::optional<int32_t> id = m_stored->getId();
        if (!id)
            throw platform::NullValueError(QStringLiteral("The edited record has no id"));
        const std::shared_ptr<DataAccessHandle> handle = activator().getDataAccessHandle();
        if (!handle)
            throw platform::IllegalStateError(QStringLiteral("No database is open"));
        const std::shared_ptr<ResultRowReader> connection = ContextConnection::open(*handle);
        RecordPtr fresh = read(*connection, *id);
        if (!fresh)
            throw std::out_of_range("The edited record is no longer stored");
        m_stored = std::move(fresh);
        takeIntoWorking(m_stored->copy());
    }

    // The working copy takes the stored state again.
    void revert() { takeIntoWorking(m_stored->copy()); }

    // After a successful save: the picture bytes loaded for the save are
    // dropped, and a copy of the working copy becomes the stored state.
    void accept()
    {
        clearTransient(*m_working);
        m_stored = m_working->copy();
    }

protected:
    // Takes the record that the editor's input carries as the stored state
    // until reload reads it; WrongTypeError for an input of another kind.
    explicit RecordEditContext(platform::FormEditor &editor)
        : m_editor(editor)
        , m_registry(activator().getRecordRegistry())
    {
        const auto input = std::dynamic_pointer_cast<Input>(editor.getEditorInput());
        if (!input) {
            throw platform::WrongTypeError(
                QStringLiteral("The editor was opened on a record of another kind"));
        }
        m_stored = input->getRecord();
        if (!m_registry)
            throw platform::IllegalStateError(QStringLiteral("No records are loaded"));
    }

    // The stored record of the id; may throw (SqlError, std::out_of_range).
    virtual RecordPtr read(ResultRowReader &connection, int32_t id) const = 0;
    virtual void clearTransient(Record &) const { }

private:
    static AppActivator &activator()
    {
        AppActivator *instance = AppActivator::getDefault();
        if (!instance)
            throw platform::IllegalStateError(QStringLiteral("The program is not started"));
        return *instance;
    }

    void takeIntoWorking(RecordPtr copy)
    {
        if (m_working)
            *m_working = std::move(*copy);
        else
            m_working = std::move(copy);
    }

    platform::FormEditor &m_editor;
    std::shared_ptr<RecordRegistry> m_registry;
    RecordPtr m_stored;
    RecordPtr m_working;
};

} // namespace quillmere
