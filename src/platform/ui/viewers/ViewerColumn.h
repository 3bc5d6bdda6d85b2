#pragma once

#include <QObject>

#include <memory>

namespace quillmere::platform {

class ColumnLabelProvider;
class EditingSupport;
class StructuredViewer;

// One column of a viewer: its label provider and, when the column can be
// edited, its editing support. Owned by its viewer (Qt parent).
class ViewerColumn : public QObject
{
    Q_OBJECT

public:
    ~ViewerColumn() override;

    StructuredViewer *getViewer() const { return m_viewer; }
    // The column's position in its viewer.
    int index() const;

    void setLabelProvider(std::shared_ptr<ColumnLabelProvider> labelProvider);
    const std::shared_ptr<ColumnLabelProvider> &getLabelProvider() const { return m_labelProvider; }
    void setEditingSupport(std::shared_ptr<EditingSupport> editingSupport);
    const std::shared_ptr<EditingSupport> &getEditingSupport() const { return m_editingSupport; }

protected:
    // Adds the column to the end of the viewer's columns.
    explicit ViewerColumn(StructuredViewer *viewer);

private:
    StructuredViewer *m_viewer;
    std::shared_ptr<ColumnLabelProvider> m_labelProvider;
    std::shared_ptr<EditingSupport> m_editingSupport;
};

} // namespace quillmere::platform
