#pragma once

#include "core/GeneratedKeyStatement.h"
#include "core/ResultRowReader.h"
#include "core/SqlValues.h"
#include "model/IEntity.h"
#include "platform/base/Errors.h"

#include <QString>

#include <log4cxx/logger.h>

namespace quillmere {

// The order in which a class's statements carry the two flags.
enum class FlagOrder { FirstThenSecond, SecondThenFirst };
// The flags that an update rewrites (besides the name); the others keep their stored value.
enum class UpdatedFlags { First, Second, Both };

// The data access of a lookup record made of an id, a name and two flags: one
// table, one row per record. Each lookup class has its own subclass naming its
// table, its flag order and the flags its update writes. Stateless: the shared
// instances live in RecordDaoConstants.
template<typename Record>
class FlaggedLookupDao
{
public:
    // Every row, in id order; a NULL flag reads as false.
    RecordList<Record> findAll(ResultRowReader &connection) const
    {
        auto records = makeRecordList<Record>();
        auto rows = connection.executeQuery(m_select);
        while (rows.next()) {
            auto record = std::make_shared<Record>();
            record->setId(rows.getInt(1));
            record->setName(rows.getText(2));
            const bool first = m_order == FlagOrder::FirstThenSecond;
            record->setFirstFlag(rows.getBool(first ? 3 : 4));
            record->setSecondFlag(rows.getBool(first ? 4 : 3));
            records->push_back(std::move(record));
        }
        return records;
    }

    // Writes a new row and sets the record's id to its key.
    void insert(ResultRowReader &connection, Record &record) const
    {
        log("insert", record);
        const QVariant name = required(record.getName(), "name");
        const QVariant first = required(record.getFirstFlag(), "first flag");
        const QVariant second = required(record.getSecondFlag(), "second flag");
        if (m_order == FlagOrder::FirstThenSecond)
            connection.executeUpdate(m_insert, { name, first, second });
        else
            connection.executeUpdate(m_insert, { name, second, first });
        record.setId(GeneratedKeyStatement::readGeneratedKey(connection));
    }

    // Rewrites the name and the class's updated flags of the row with the record's id.
    int update(ResultRowReader &connection, const Record &record) const
    {
        log("update", record);
        QVariantList params { required(record.getName(), "name") };
        const auto add = [&](bool firstFlag) {
            params << (firstFlag ? required(record.getFirstFlag(), "first flag")
                                 : required(record.getSecondFlag(), "second flag"));
        };
        switch (m_updated) {
        case UpdatedFlags::First:
            add(true);
            break;
        case UpdatedFlags::Second:
            add(false);
            break;
        case UpdatedFlags::Both:
            add(m_order == FlagOrder::FirstThenSecond);
            add(m_order != FlagOrder::FirstThenSecond);
            break;
        }
        params << SqlValues::integer(record.getId());
        return connection.executeUpdate(m_update, params);
    }

    // Deletes the row with the record's id; 0 when there is none.
    int remove(ResultRowReader &connection, const Record &record) const
    {
        log("delete", record);
        return connection.executeUpdate(m_delete, { SqlValues::integer(record.getId()) });
    }

protected:
    // `table` is a constant of the subclass; `loggerName` may be nullptr (no logging).
    FlaggedLookupDao(
        const char *table, const char *loggerName, FlagOrder order, UpdatedFlags updated)
        : m_order(order)
        , m_updated(updated)
    {
        const QString t = QString::fromLatin1(table);
        const bool first = order == FlagOrder::FirstThenSecond;
        const QString flags = first ? QStringLiteral("first_flag, second_flag")
                                    : QStringLiteral("second_flag, first_flag");
        m_select = QStringLiteral("SELECT id, name, %1 FROM %2 ORDER BY id").arg(flags, t);
        m_insert = QStringLiteral("INSERT INTO %1 (name, %2) VALUES (?, ?, ?)").arg(t, flags);
        QString set;
        switch (updated) {
        case UpdatedFlags::First:
            set = QStringLiteral("first_flag = ?");
            break;
        case UpdatedFlags::Second:
            set = QStringLiteral("second_flag = ?");
            break;
        case UpdatedFlags::Both:
            set = first ? QStringLiteral("first_flag = ?, second_flag = ?")
                        : QStringLiteral("second_flag = ?, first_flag = ?");
            break;
        }
        m_update = QStringLiteral("UPDATE %1 SET name = ?, %2 WHERE id = ?").arg(t, set);
        m_delete = QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(t);
        if (loggerName)
            m_logger = log4cxx::Logger::getLogger(loggerName);
    }

private:
    template<typename T>
    static QVariant required(const std::optional<T> &value, const char *what)
    {
        if (!value)
            throw platform::NullValueError(
                QStringLiteral("The lookup entry has no %1").arg(QLatin1String(what)));
        if constexpr (std::is_same_v<T, bool>)
            return SqlValues::boolean(value);
        else
            return SqlValues::text(value);
    }

    void log(const char *operation, const Record &record) const
    {
        if (m_logger && m_logger->isDebugEnabled())
            LOG4CXX_DEBUG(m_logger, operation << ' ' << record.toString().toStdString());
    }

    FlagOrder m_order;
    UpdatedFlags m_updated;
    QString m_select;
    QString m_insert;
    QString m_update;
    QString m_delete;
    log4cxx::LoggerPtr m_logger;
};

} // namespace quillmere
