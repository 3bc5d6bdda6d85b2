#pragma once

#include "platform/ui/viewers/StructuredViewer.h"

#include <QAbstractItemView>

class QListView;

namespace quillmere::platform {

// A viewer over a list of single-line rows. The viewer belongs to its list.
class ListViewer : public StructuredViewer
{
    Q_OBJECT

public:
    explicit ListViewer(QWidget *parent,
        QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection);

    QWidget *getControl() const override;
    QListView *getList() const { return m_list; }

    void add(const ObjectPtr &element);
    void add(const ElementList &elements);

protected:
    QAbstractItemView *itemView() const override;

private:
    QListView *m_list;
};

} // namespace quillmere::platform
