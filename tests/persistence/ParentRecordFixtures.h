/*
 * Builds small records for the persistence tests and shortens recorded SQL to a form that can be
 * compared. The records come without ids, so a save with no stored side inserts them.
 */
#pragma once

#include "core/GeneratedKeyStatement.h"
#include "model/IEntity.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <initializer_list>
#include <memory>
#include <string>

namespace quillmere::test {

inline std::shared_ptr<LookupItem> noteNamed(const QString &name)
{
    auto item = std::make_shared<LookupItem>();
    item->setName(name);
    return item;
}

inline std::shared_ptr<ImageRecord> pictureNamed(const QString &name)
{
    auto image = std::make_shared<ImageRecord>();
    image->setName(name);
    // The two sizes get different bytes, such as "full:note" and "scaled:note", so that mixing
    // them up would show in a comparison.
    image->setImageData(QByteArray("full:") + name.toUtf8());
    image->setScaledImageData(QByteArray("scaled:") + name.toUtf8());
    image->setTimestamp(QDateTime::fromMSecsSinceEpoch(86'400'000, QTimeZone::utc()));
    return image;
}

// The list shares its records with the caller, so ids set by a save are visible through the test's
// own pointers.
template<typename T>
RecordList<T> listOf(std::initializer_list<std::shared_ptr<T>> items)
{
    auto list = makeRecordList<T>();
    list->assign(items);
    return list;
}

// Statements as "VERB table, VERB table", without the reads of generated keys, so that a test
// can state which rows a save touched and in which order.
inline std::string verbsAndTables(const QStringList &statements)
{
    QStringList summary;
    for (const QString &statement : statements) {
        if (statement == QLatin1String(GeneratedKeyStatement::QUERY))
            continue;
        const QStringList words = statement.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        // The table is word 1 in "UPDATE t SET", word 2 in "INSERT INTO t" and "DELETE FROM t",
        // and the word after FROM in a SELECT.
        qsizetype table = 1;
        if (words.front() == QLatin1String("INSERT") || words.front() == QLatin1String("DELETE"))
            table = 2;
        else if (words.front() == QLatin1String("SELECT"))
            table = words.indexOf(QStringLiteral("FROM")) + 1;
        // value() gives an empty string when the statement has no such word, where indexing would
        // be out of range.
        summary << words.front() + QLatin1Char(' ') + words.value(table);
    }
    return summary.join(QStringLiteral(", ")).toStdString();
}

} // namespace quillmere::test
