/*
 * Gives each handler test a started activator with real database files in a temporary directory,
 * plus a scripted dialog service in place of real windows. Setup installs the script before the
 * activator starts, and teardown stops the activator before the script is removed. The helpers
 * reach the running database through the activator, so they work only between those two steps.
 * Table row counts taken before and after a command show whether it wrote anything.
 */
#pragma once

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/RecordRegistry.h"
#include "platform/base/EventAdmin.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "platform/ui/workbench/ExecutionEvent.h"
#include "platform/ui/workbench/StructuredSelection.h"

#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace quillmere::test {

// A started activator on its own data directory (real database files) and a
// scripted dialog service, for the tests of the command handlers.
class HandlerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here ends setup and the test body is skipped, but teardown still
        // runs.
        ASSERT_TRUE(dataDir.isValid());
        dialogs = platform::DialogServiceScripted::install();
        AppActivator::StartContext context;
        context.dataDirectory = dataDir.path();
        context.screenBounds = QRect(0, 0, 1600, 1000);
        context.configureLogging = false;
        activator.start(context);
    }

    void TearDown() override
    {
        activator.stop();
        platform::DialogService::setInstance(nullptr);
    }

    ResultRowReader &connection() { return *activator.getDataAccessHandle()->openConnection(); }
    RecordRegistry &registry() { return *activator.getRecordRegistry(); }

    // A run of a command with the element selected (none: an empty selection).
    static platform::ExecutionEvent eventSelecting(platform::ObjectPtr element)
    {
        platform::EvaluationContext context;
        context.selection = element ? std::make_shared<platform::StructuredSelection>(element)
                                    : std::make_shared<platform::StructuredSelection>();
        return { QStringLiteral("test.command"), {}, context };
    }

    // The number of rows of every table of the database.
    std::map<QString, int> rowCounts() { return rowCounts(connection()); }
    static std::map<QString, int> rowCounts(ResultRowReader &connection)
    {
        // The names are collected first, in a block of their own, so the listing query is finished
        // before the counting queries use the same connection.
        QStringList tables;
        {
            auto rows = connection.executeQuery(
                QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT "
                               "LIKE 'sqlite_%'"));
            while (rows.next())
                tables << *rows.getText(1);
        }
        std::map<QString, int> counts;
        for (const QString &table : tables) {
            auto rows
                = connection.executeQuery(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
            // COUNT(*) yields exactly one row even for an empty table, so the result of next()
            // needs no check.
            rows.next();
            counts[table] = rows.getInt(1);
        }
        return counts;
    }

    // Declared before the activator and so destroyed after it: the directory is removed once
    // nothing of the activator is left.
    QTemporaryDir dataDir;
    AppActivator activator;
    std::shared_ptr<platform::DialogServiceScripted> dialogs;
};

} // namespace quillmere::test
