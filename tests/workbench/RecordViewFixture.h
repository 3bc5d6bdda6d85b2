#pragma once

#include "AppWorkbenchFixture.h"
#include "RecordSeed.h"

#include "platform/ui/viewers/TreeViewer.h"
#include "platform/ui/viewers/ViewerModel.h"
#include "workbench/RecordTreeView.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <QTreeView>

namespace quillmere::test {

// The program's workbench over a database with records, and what a tree
// viewer shows, for the record view tests.
class RecordViewFixture : public AppWorkbenchFixture
{
protected:
    void SetUp() override
    {
        AppWorkbenchFixture::SetUp();
        seed = std::make_unique<RecordSeed>(activator);
    }
    void TearDown() override
    {
        seed.reset();
        AppWorkbenchFixture::TearDown();
    }

    template<typename View>
    View *show(const char *viewId)
    {
        if (!workbench)
            startWorkbench();
        auto *view = dynamic_cast<View *>(page()->showView(QString::fromLatin1(viewId)));
        EXPECT_NE(view, nullptr);
        return view;
    }

    // Every row the viewer holds, as label paths ("Top/Child"), in displayed
    // order; children not read yet are read first.
    static QStringList shown(const RecordTreeView *view)
    {
        QStringList rows;
        QAbstractItemModel *model = view->getViewer()->getTree()->model();
        collect(model, QModelIndex(), QString(), rows);
        return rows;
    }

    static void collect(QAbstractItemModel *model, const QModelIndex &parent, const QString &path,
        QStringList &rows)
    {
        if (model->canFetchMore(parent))
            model->fetchMore(parent);
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            const QString label = index.data().toString();
            const QString here = path.isEmpty() ? label : path + QLatin1Char('/') + label;
            rows << here;
            collect(model, index, here, rows);
        }
    }

    static platform::ElementList selected(const RecordTreeView *view)
    {
        return view->getViewer()->getSelectedElements();
    }

    std::unique_ptr<RecordSeed> seed;
};

} // namespace quillmere::test
