/*
 * Connects Qt's item editing to the viewer's columns: an index leads to its column, the column to
 * its EditingSupport, and that to a CellEditor for the element. Qt calls createEditor, then
 * setEditorData, and setModelData to store the result. Where a column has no support or no editor,
 * QStyledItemDelegate does the work.
 */
#include "platform/ui/viewers/CellEditorDelegate.h"

#include "platform/base/Logger.h"
#include "platform/ui/viewers/EditingSupport.h"
#include "platform/ui/viewers/StructuredViewer.h"
#include "platform/ui/viewers/ViewerColumn.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <exception>

namespace quillmere::platform {

namespace {

const log4cxx::LoggerPtr &log()
{
    // The platform:: is needed: the variable's own name already hides the function inside its
    // initializer.
    static const auto logger = platform::logger("quillmere.CellEditorDelegate");
    return logger;
}

} // namespace

CellEditorDelegate::CellEditorDelegate(StructuredViewer *viewer, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_viewer(viewer)
{ }

QWidget *CellEditorDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    try {
        if (auto editor = cellEditor(index))
            return editor->createControl(parent);
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(), "Cannot open the cell editor: " << error.what());
        // With a null control Qt opens no editor, so a failure leaves the cell as it was instead
        // of falling back to the default editor.
        return nullptr;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void CellEditorDelegate::setEditorData(QWidget *control, const QModelIndex &index) const
{
    try {
        auto support = editingSupport(index);
        // The editor is asked for again at each step, so a support must return one that can handle
        // the control made in createEditor.
        auto editor = cellEditor(index);
        if (support && editor) {
            editor->setValue(control, support->getValue(m_viewer->getModel()->elementAt(index)));
            return;
        }
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(), "Cannot show the cell's value: " << error.what());
        // Returns without the base class, which would otherwise fill a control it did not make.
        return;
    }
    QStyledItemDelegate::setEditorData(control, index);
}

void CellEditorDelegate::setModelData(
    QWidget *control, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto support = editingSupport(index);
    auto editor = support ? cellEditor(index) : nullptr;
    if (!support || !editor) {
        QStyledItemDelegate::setModelData(control, model, index);
        return;
    }
    // The user's edit: a failure is reported to the user.
    SafeRunner::run("store a cell's value", [&] {
        // Writes to the element through the support; the model argument is used only in the
        // fallback above.
        support->setValue(m_viewer->getModel()->elementAt(index), editor->getValue(control));
    });
}

std::shared_ptr<EditingSupport> CellEditorDelegate::editingSupport(const QModelIndex &index) const
{
    ViewerColumn *column = m_viewer->getColumn(index.column());
    // A null here is what sends the callers to Qt's default editing.
    return column ? column->getEditingSupport() : nullptr;
}

std::shared_ptr<CellEditor> CellEditorDelegate::cellEditor(const QModelIndex &index) const
{
    auto support = editingSupport(index);
    return support ? support->getCellEditor(m_viewer->getModel()->elementAt(index)) : nullptr;
}

} // namespace quillmere::platform
