#pragma once

#include "core/ConstantTextBuilder.h"
#include "core/DataAccessHandle.h"
#include "core/ResultRowReader.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace quillmere::test {

// A database location in a fresh temporary folder, and the statements a
// connection runs, for the tests of the core folder.
class TestDatabase
{
public:
    TestDatabase() { EXPECT_TRUE(m_dir.isValid()); }

    QString location(const QString &name = QStringLiteral("test")) const
    {
        return m_dir.filePath(name);
    }
    QString path() const { return m_dir.path(); }
    ConnectionProperties properties() const
    {
        return { { QLatin1String(ResultRowReader::PROPERTY_USER), QStringLiteral("test") } };
    }

    std::unique_ptr<ResultRowReader> open(const QString &name = QStringLiteral("test")) const
    {
        return std::make_unique<ResultRowReader>(location(name), properties());
    }

    // A handle on a database that holds the schema and no rows.
    std::unique_ptr<DataAccessHandle> emptySchema() const
    {
        auto handle = std::make_unique<DataAccessHandle>(location(), properties());
        auto connection = handle->openConnection();
        ConstantTextBuilder().createSchema(*connection);
        connection->commit();
        return handle;
    }

    // Records executed statements (and, when asked, prepares) of the connection.
    void record(ResultRowReader &connection, bool withPrepares = false)
    {
        connection.setStatementRecorder(
            [this, withPrepares](StatementEvent event, const QString &text) {
                if (event == StatementEvent::Executed)
                    executed << text;
                else if (withPrepares)
                    prepared << text;
            });
    }

    // The statements that changed or read data, without transaction control.
    QStringList dataStatements() const
    {
        QStringList result;
        for (const QString &text : executed)
            if (text != QLatin1String("BEGIN") && text != QLatin1String("COMMIT")
                && text != QLatin1String("ROLLBACK"))
                result << text;
        return result;
    }

    QStringList executed;
    QStringList prepared;

private:
    QTemporaryDir m_dir;
};

// Asserts that SQLite finds the file sound and every foreign key satisfied.
inline void expectSound(ResultRowReader &connection)
{
    auto integrity = connection.executeQuery(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(integrity.next());
    EXPECT_EQ(integrity.getText(1).value_or(QString()), QStringLiteral("ok"));
    integrity.close();
    auto keys = connection.executeQuery(QStringLiteral("PRAGMA foreign_key_check"));
    EXPECT_FALSE(keys.next()) << "foreign key violated in " << keys.getText(1)->toStdString();
}

} // namespace quillmere::test
