/*
 * Assembles a table viewer from its content provider, label provider and comparator, and returns
 * it without input, so it has no rows until the caller sets one.
 */
#include "pages/ItemListTable.h"

#include "pages/ItemPositionSorter.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/TableViewer.h"
#include "workbench/ModelLabelProvider.h"

#include <QTableView>

namespace quillmere {

platform::TableViewer *ItemListTable::create(QWidget *parent, const QString &objectName,
    std::shared_ptr<platform::ViewerComparator> comparator)
{
    auto *viewer = new platform::TableViewer(parent);
    viewer->getTable()->setObjectName(objectName);
    viewer->setHeaderVisible(false);
    viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    viewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    // A null comparator, the default argument, selects ItemPositionSorter, which places rows
    // without a position first.
    viewer->setComparator(
        comparator ? std::move(comparator) : std::make_shared<ItemPositionSorter>());
    return viewer;
}

} // namespace quillmere
