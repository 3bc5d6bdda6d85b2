#pragma once

#include "core/ConstantTextBuilder.h"
#include "core/GeneratedKeyStatement.h"
#include "core/ResultRowReader.h"
#include "core/TestDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace quillmere::test {

// An open connection on a fresh database file for the change-persistence tests,
// with the statements it runs recorded.
class ChangeTestDatabase
{
public:
    ChangeTestDatabase()
        : connection(db.open())
    {
        GeneratedKeyStatement::prepareGeneratedKeyStatement(*connection);
        ConstantTextBuilder().createSchema(*connection);
        connection->commit();
        db.record(*connection);
    }

    // The data statements run since the last call.
    QStringList takeStatements()
    {
        QStringList statements = db.dataStatements();
        db.executed.clear();
        return statements;
    }

    // The statements run since the last call as "VERB table" (INSERT lookup_item,
    // UPDATE image_record, ...), without the reads of generated keys.
    QStringList takeSummary()
    {
        QStringList summary;
        for (const QString &statement : takeStatements()) {
            const QStringList words = statement.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.isEmpty() || statement == QLatin1String(GeneratedKeyStatement::QUERY))
                continue;
            const QString verb = words.front();
            qsizetype table = 1;
            if (verb == QLatin1String("INSERT") || verb == QLatin1String("DELETE"))
                table = 2;
            else if (verb == QLatin1String("SELECT"))
                table = words.indexOf(QStringLiteral("FROM")) + 1;
            summary << verb + QLatin1Char(' ') + words.value(table);
        }
        return summary;
    }

    int count(const char *table, const QString &condition = {}, const QVariantList &params = {})
    {
        QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table);
        if (!condition.isEmpty())
            sql += QStringLiteral(" WHERE ") + condition;
        auto rows = connection->executeQuery(sql, params);
        rows.next();
        const int result = rows.getInt(1);
        db.executed.removeLast();
        return result;
    }

    // The stored row's columns as SQLite holds them.
    QVariantList row(const char *table, const char *columns, int id)
    {
        auto rows = connection->executeQuery(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?")
                                                 .arg(QLatin1String(columns), QLatin1String(table)),
            { id });
        QVariantList values;
        if (rows.next()) {
            for (int column = 1; column <= rows.columnCount(); ++column)
                values << rows.value(column);
        }
        db.executed.removeLast();
        return values;
    }

    // Inserts a row of `table` with its columns at their defaults (the parent of
    // the children under test) and returns its id.
    int32_t insertRow(const char *table)
    {
        connection->executeUpdate(
            QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QLatin1String(table)));
        const int32_t id = GeneratedKeyStatement::readGeneratedKey(*connection);
        db.executed.clear();
        return id;
    }

    TestDatabase db;
    std::unique_ptr<ResultRowReader> connection;
};

} // namespace quillmere::test
