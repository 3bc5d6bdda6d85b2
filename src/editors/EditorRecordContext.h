#pragma once

#include "editors/RecordEditContext.h"
#include "model/ItemListAEditorInput.h"
#include "model/ItemListBEditorInput.h"

namespace quillmere {

// The record context of the editors of the two item lists: the list as stored
// and the edited copy that their pages change. One instantiation per list
// class, each with its own read (below).
template<typename Record, typename Input>
class EditorRecordContext final : public RecordEditContext<Record, Input>
{
    using Base = RecordEditContext<Record, Input>;

public:
    using typename Base::RecordPtr;

    // Reads the input's record afresh; throws when it cannot (see RecordEditContext).
    explicit EditorRecordContext(platform::FormEditor &editor)
        : Base(editor)
    {
        this->reload();
    }

    const std::shared_ptr<RecordRegistry> &getRegistry() const { return this->registry(); }
    void updateDirtyState() const { this->updateDirty(); }
    void acceptEdited() { this->accept(); }
    const RecordPtr &getEditedRecord() const { return this->getWorking(); }
    const RecordPtr &getStoredRecord() const { return this->getStored(); }

protected:
    RecordPtr read(ResultRowReader &connection, int32_t id) const override;
    void clearTransient(Record &record) const override;
};

// The illustrated list, read with its entries through its change persistence.
using ItemListAContext = EditorRecordContext<ItemListA, ItemListAEditorInput>;
// The notes list, read with its parts and entries.
using ItemListBContext = EditorRecordContext<ItemListB, ItemListBEditorInput>;

template<>
ItemListAContext::RecordPtr ItemListAContext::read(ResultRowReader &, int32_t) const;
template<>
ItemListBContext::RecordPtr ItemListBContext::read(ResultRowReader &, int32_t) const;
template<>
void ItemListAContext::clearTransient(ItemListA &) const;
template<>
void ItemListBContext::clearTransient(ItemListB &) const;

extern template class EditorRecordContext<ItemListA, ItemListAEditorInput>;
extern template class EditorRecordContext<ItemListB, ItemListBEditorInput>;

} // namespace quillmere
