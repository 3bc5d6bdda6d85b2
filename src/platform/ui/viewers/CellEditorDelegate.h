#pragma once

#include <QStyledItemDelegate>

#include <memory>

namespace quillmere::platform {

class CellEditor;
class EditingSupport;
class StructuredViewer;

// Opens the cell editor that a column's editing support names, and hands the
// entered value back to the editing support. A cell without a cell editor is
// edited as Qt would edit its text. Installed by the viewer on its item view.
class CellEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CellEditorDelegate(StructuredViewer *viewer, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    void setEditorData(QWidget *control, const QModelIndex &index) const override;
    void setModelData(
        QWidget *control, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    std::shared_ptr<EditingSupport> editingSupport(const QModelIndex &index) const;
    std::shared_ptr<CellEditor> cellEditor(const QModelIndex &index) const;

    StructuredViewer *m_viewer;
};

} // namespace quillmere::platform
