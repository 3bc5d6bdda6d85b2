#pragma once

#include "editors/EditorRecordModel.h"
#include "editors/RecordFormEditor.h"

namespace quillmere {

// The editor of a composite record, in five pages: the record's own fields and
// lists (EntryViewersPage), its groups as a tree beside a details panel, its
// pictures, its ordered link items (OrderedChildListPage) and its measure items
// (TreeEditorFifthPage). The tab shows the record's name.
//
// A save writes the working copy's differences in one transaction, then tells
// the registry, and, when a group or one of the groups' children was renamed,
// announces that on TOPIC_TREE_SAVED_PREFIX + id so that the tree and the
// child lists show the new names.
class RecordTreeFormEditor final : public RecordFormEditor<EditorRecordModel>
{
    Q_OBJECT

public:
    RecordTreeFormEditor();

    EditorRecordModel *getModel() const { return getContext(); }

    // Whether the working copy renamed a group, a group's picture entry or a
    // group's named record against the baseline (children matched by id).
    static bool renamedInTree(const CompositeRecord &baseline, const CompositeRecord &working);

protected:
    void addPages() override;
    QString computePartName() const override;
    void saveRecord(ResultRowReader &connection) override;
    void publishSaved() override;
};

} // namespace quillmere
