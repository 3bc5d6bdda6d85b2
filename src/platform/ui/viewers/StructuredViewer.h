#pragma once

#include "platform/ui/viewers/ElementList.h"
#include "platform/ui/viewers/ViewerModel.h"
#include "platform/ui/workbench/ISelectionProvider.h"

#include <QIcon>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QAbstractItemView;
class QWidget;

namespace quillmere::platform {

class IBaseLabelProvider;
class IStructuredContentProvider;
class ViewerColumn;
class ViewerComparator;
class ViewerFilter;

// The common part of the viewers: an input turned into elements by a content
// provider, labelled by a label provider (or per column), filtered and sorted
// inside a ViewerModel, with selection and open signals. Elements are matched
// with Object::equals, so an element that was replaced by an equal copy is
// found again by refresh, update, remove and setSelection.
//
// Operations that change the shown elements keep the selection of the elements
// still shown and emit selectionChanged only when it changed. The viewer is a
// selection provider: its selection is a StructuredSelection in displayed order.
class StructuredViewer : public QObject, public ISelectionProvider
{
    Q_OBJECT

public:
    ~StructuredViewer() override;

    virtual QWidget *getControl() const = 0;

    void setContentProvider(std::shared_ptr<IStructuredContentProvider> contentProvider);
    const std::shared_ptr<IStructuredContentProvider> &getContentProvider() const
    {
        return m_contentProvider;
    }
    // An ILabelProvider or an ITableLabelProvider.
    void setLabelProvider(std::shared_ptr<IBaseLabelProvider> labelProvider);
    const std::shared_ptr<IBaseLabelProvider> &getLabelProvider() const { return m_labelProvider; }
    void setComparator(std::shared_ptr<ViewerComparator> comparator);
    const std::shared_ptr<ViewerComparator> &getComparator() const { return m_comparator; }
    void addFilter(std::shared_ptr<ViewerFilter> filter);
    void removeFilter(const std::shared_ptr<ViewerFilter> &filter);
    void setFilters(std::vector<std::shared_ptr<ViewerFilter>> filters);
    void resetFilters();
    const std::vector<std::shared_ptr<ViewerFilter>> &getFilters() const { return m_filters; }

    void setInput(const ObjectPtr &input);
    const ObjectPtr &getInput() const { return m_input; }

    // Asks the content provider again for everything shown.
    void refresh();
    // Labels are always asked afresh when shown, so both forms do the same.
    void refresh(bool updateLabels);
    // Asks again for the children of the element (everything for the input).
    void refresh(const ObjectPtr &element);
    // The element's labels changed: shows them and moves it to its sorted place.
    void update(const ObjectPtr &element);
    void update(const ElementList &elements);
    void remove(const ObjectPtr &element);
    void remove(const ElementList &elements);

    ElementList getSelectedElements() const;
    // Selects the shown elements equal to the given ones; reveal scrolls to them.
    void setSelection(const ElementList &elements, bool reveal = false);
    // A structured selection's elements; any other selection clears it.
    void setSelection(const SelectionPtr &selection, bool reveal);

    SelectionPtr getSelection() const override;
    void setSelection(const SelectionPtr &selection) override { setSelection(selection, false); }
    [[nodiscard]] ListenerRegistration addSelectionChangedListener(
        SelectionChangedListener listener) override;
    virtual void reveal(const ObjectPtr &element);

    // Top-level rows in displayed order.
    int getItemCount() const;
    // The top-level row of the first selected element, or -1 when nothing at
    // the top level is selected.
    int getSelectionIndex() const;
    ObjectPtr getElementAt(int index) const;

    int getColumnCount() const { return static_cast<int>(m_columns.size()); }
    ViewerColumn *getColumn(int index) const;
    // What a cell shows: the column's label provider, else the viewer's.
    QString getColumnText(const ObjectPtr &element, int column) const;
    QIcon getColumnImage(const ObjectPtr &element, int column) const;
    // The text of the first column, which comparators sort by.
    QString getElementText(const ObjectPtr &element) const { return getColumnText(element, 0); }

    // Opens the cell editor of the element's cell, as a click on it would.
    void editElement(const ObjectPtr &element, int column);

    ViewerModel *getModel() const { return m_model; }

signals:
    void selectionChanged();
    void doubleClick();
    // Double click or Enter on an element.
    void open();

protected:
    explicit StructuredViewer(QObject *parent);

    // The item view of a list, table or tree; a viewer without one (the combo)
    // overrides the selection hooks below.
    virtual QAbstractItemView *itemView() const { return nullptr; }
    void attachItemView(QAbstractItemView *view);

    virtual std::vector<ViewerModel::Node *> selectedNodes() const;
    virtual void selectNodes(const std::vector<ViewerModel::Node *> &nodes, bool reveal);
    // The nodes for an element that setSelection and reveal should act on.
    virtual std::vector<ViewerModel::Node *> nodesFor(const ObjectPtr &element);
    // Hooks around a structural change, to keep view state such as expansion.
    virtual void saveViewState() { }
    virtual void restoreViewState() { }

    // Runs a change of the shown elements, keeping the selection.
    void preservingSelection(const std::function<void()> &change);
    // To be called when the control's own selection changed.
    void controlSelectionChanged();

    // Adds elements under the node(s) of a parent element (the input for the top level).
    void addElements(const ObjectPtr &parentElement, const ElementList &elements);
    std::vector<ViewerModel::Node *> nodesOfParent(const ObjectPtr &parentElement) const;
    bool isInput(const ObjectPtr &element) const;
    std::vector<ViewerModel::Node *> findNodes(const ObjectPtr &element) const;

    // What the model asks.
    friend class ViewerModel;
    friend class ViewerColumn;
    ElementList childElements(const ViewerModel::Node *node) const;
    ElementList filtered(const ObjectPtr &parentElement, const ElementList &elements) const;
    virtual bool mayHaveChildren(const ObjectPtr &element) const;
    virtual QVariant checkStateOf(const ObjectPtr &element) const;
    virtual bool userChecked(const ObjectPtr &element, bool checked);
    bool canEditCell(const ObjectPtr &element, int column) const;
    int insertPosition(const ViewerModel::Node *parent, const ObjectPtr &element,
        const ViewerModel::Node *skip = nullptr) const;
    void addColumn(ViewerColumn *column);
    virtual void columnAdded(ViewerColumn *column) { (void)column; }

private:
    ViewerModel *m_model;
    std::shared_ptr<IStructuredContentProvider> m_contentProvider;
    std::shared_ptr<IBaseLabelProvider> m_labelProvider;
    std::shared_ptr<ViewerComparator> m_comparator;
    std::vector<std::shared_ptr<ViewerFilter>> m_filters;
    std::vector<ViewerColumn *> m_columns;
    ObjectPtr m_input;
    int m_preserving = 0;
    ListenerList<SelectionChangedEvent> m_selectionListeners;
};

} // namespace quillmere::platform
