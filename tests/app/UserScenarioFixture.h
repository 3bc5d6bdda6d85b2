#pragma once

#include "core/DataAccessHandle.h"
#include "core/ResultRowReader.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/workbench/EditorPart.h"
#include "workbench/AppWorkbenchFixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <tuple>
#include <vector>

namespace quillmere::test {

// Clicks the enabled button of the window or page by its object name.
inline void clickButton(QWidget &root, const char *name)
{
    auto *button = root.findChild<QPushButton *>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// The whole program on a data directory of its own, driven as a user drives
// it: commands through the menu bar, rows of the tree views clicked, wizards
// and questions answered through the scripted dialog service. The database
// holds the few rows a new user would pick from (a group with a member and a
// composite record, references of three kinds, a link, a column set with two
// text profiles, a profile).
class UserScenarioFixture : public AppWorkbenchFixture
{
protected:
    static constexpr int GROUP_ID = 900;
    static constexpr int MEMBER_ID = 901;

    void SetUp() override
    {
        AppWorkbenchFixture::SetUp();
        seed();
        activator.setUpDatabase(activator.getDatabaseName());
        startWorkbench();
    }

    // Stops the program and starts it again on the same data directory.
    void restart()
    {
        stopWorkbench();
        activator.stop();
        AppActivator::StartContext context;
        context.dataDirectory = dataDir.path();
        context.screenBounds = QRect(0, 0, 1920, 1080);
        context.configureLogging = false;
        context.initializePreferences
            = [] { AppPreferenceInitializer().initializeDefaultPreferences(); };
        activator.start(context);
        startWorkbench();
    }

    ResultRowReader &connection() { return *activator.getDataAccessHandle()->openConnection(); }

    // The entry of the menu bar at the path of texts ("File", "New", "Entry..."),
    // compared without their mnemonic marks.
    QAction *menuEntry(const QStringList &path) const
    {
        const auto plain = [](QString text) { return text.remove(QLatin1Char('&')); };
        QList<QAction *> actions = window()->menuBar()->actions();
        QAction *found = nullptr;
        for (const QString &step : path) {
            found = nullptr;
            for (QAction *action : actions)
                if (!action->isSeparator() && plain(action->text()) == step)
                    found = action;
            if (!found)
                break;
            if (found->menu()) {
                emit found->menu()->aboutToShow();
                actions = found->menu()->actions();
            }
        }
        EXPECT_NE(found, nullptr) << path.join(QStringLiteral(" > ")).toStdString();
        return found;
    }

    // Chooses the menu entry as a user would; false when it is absent or disabled.
    bool choose(const QStringList &path)
    {
        QAction *action = menuEntry(path);
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        QApplication::processEvents();
        return true;
    }

    // The tree of the view, shown through Window > Show View.
    QTreeView *treeOf(const char *viewId, const QString &viewName)
    {
        if (!page()->findView(QString::fromLatin1(viewId))) {
            EXPECT_TRUE(choose({ QStringLiteral("Window"), QStringLiteral("Show View"), viewName }));
        }
        platform::ViewPart *view = page()->findView(QString::fromLatin1(viewId));
        QDockWidget *dock = view ? page()->getDock(view) : nullptr;
        EXPECT_NE(dock, nullptr) << viewId;
        return dock ? dock->findChild<QTreeView *>() : nullptr;
    }

    // The first row of the tree whose label contains the text, children read as needed.
    static QModelIndex rowWith(QTreeView *tree, const QString &text)
    {
        return tree ? find(tree->model(), QModelIndex(), text) : QModelIndex();
    }

    static QModelIndex find(QAbstractItemModel *model, const QModelIndex &parent, const QString &text)
    {
        if (model->canFetchMore(parent))
            model->fetchMore(parent);
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data().toString().contains(text))
                return index;
            if (const QModelIndex below = find(model, index, text); below.isValid())
                return below;
        }
        return {};
    }

    static QStringList selectedLabels(QTreeView *tree)
    {
        QStringList labels;
        if (tree)
            for (const QModelIndex &index : tree->selectionModel()->selectedRows())
                labels << index.data().toString();
        return labels;
    }

    // Clicks the row (double: opens it) as a user would.
    static void click(QTreeView *tree, const QModelIndex &index, bool twice = false)
    {
        ASSERT_TRUE(index.isValid());
        tree->scrollTo(index);
        const QPoint at = tree->visualRect(index).center();
        // A double click is a click and then the second press.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }

    // Types the text over what the field holds, as keys.
    static void retype(QWidget &root, const char *name, const QString &text)
    {
        auto *field = root.findChild<QLineEdit *>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    platform::EditorPart *activeEditor() const { return page()->getActiveEditor(); }

    // Clicks the active editor's page tab with the title.
    void showPage(const QString &title)
    {
        ASSERT_NE(activeEditor(), nullptr);
        auto *tabs = activeEditor()->getContainer()->findChild<QTabWidget *>();
        ASSERT_NE(tabs, nullptr);
        QTabBar *bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == title) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                QApplication::processEvents();
                ASSERT_EQ(tabs->currentIndex(), i);
                return;
            }
        }
        FAIL() << "no page " << title.toStdString();
    }

    // A widget of the active editor by its object name.
    template<typename T>
    T *editorWidget(const char *name) const
    {
        T *widget = activeEditor()
            ? activeEditor()->getContainer()->findChild<T *>(QString::fromLatin1(name))
            : nullptr;
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    int count(const QString &sql)
    {
        auto rows = connection().executeQuery(sql);
        return rows.next() ? rows.getInt(1) : -1;
    }

private:
    void seed()
    {
        ResultRowReader &db = connection();
        db.executeUpdate(QStringLiteral("INSERT INTO lookup_group (id, name, first_flag, "
                                        "second_flag) VALUES (?, ?, 0, 0)"),
            { GROUP_ID, QStringLiteral("Garden") });
        db.executeUpdate(QStringLiteral("INSERT INTO lookup_group_member (id, name, number, "
                                        "first_flag, second_flag) VALUES (?, ?, ?, 0, 0)"),
            { MEMBER_ID, QStringLiteral("Beds"), GROUP_ID });
        db.executeUpdate(QStringLiteral("INSERT INTO composite_record (name, group_member_id, "
                                        "group_id) VALUES (?, ?, ?)"),
            { QStringLiteral("Plot"), MEMBER_ID, GROUP_ID });
        for (const auto &[table, id, name] : std::vector<std::tuple<QString, int, QString>> {
                 { QStringLiteral("flagged_lookup_c"), 10, QStringLiteral("Ten") },
                 { QStringLiteral("flagged_lookup_d"), 1, QStringLiteral("Dee") },
                 { QStringLiteral("flagged_lookup_e"), 1, QStringLiteral("Eee") } })
            db.executeUpdate(QStringLiteral("INSERT OR IGNORE INTO %1 (id, name, first_flag, "
                                            "second_flag) VALUES (?, ?, 0, 0)")
                                 .arg(table),
                { id, name });
        // The column set a new text profile is filed under.
        db.executeUpdate(QStringLiteral("INSERT INTO text_details_record (name, flag) VALUES (?, 0)"),
            { QStringLiteral("Columns") });
        // Two text profiles under it for the profile lists to pick from, a profile
        // for the items of a new profile and a link for a record's link items.
        for (const QString &name : { QStringLiteral("Narrow"), QStringLiteral("Wide") })
            db.executeUpdate(QStringLiteral("INSERT INTO text_profile_record (name, first_number, "
                                            "second_number) SELECT ?, id, id FROM "
                                            "text_details_record WHERE name = 'Columns'"),
                { name });
        db.executeUpdate(QStringLiteral("INSERT INTO detail_profile_record (name, first_link_id) "
                                        "VALUES (?, 10)"),
            { QStringLiteral("Clay") });
        db.executeUpdate(QStringLiteral("INSERT OR IGNORE INTO flagged_lookup_a (id, name, "
                                        "first_flag, second_flag) VALUES (1, ?, 0, 0)"),
            { QStringLiteral("Path") });
        db.commit();
        platform::PreferenceStore &preferences = activator.getPreferenceStore();
        preferences.setValue(QString::fromLatin1(AppConstants::PREF_LAST_GROUP_ID), GROUP_ID);
        preferences.setValue(
            QString::fromLatin1(AppConstants::PREF_LAST_GROUP_MEMBER_ID), MEMBER_ID);
    }
};

} // namespace quillmere::test
