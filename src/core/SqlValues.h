#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// Record values as bound parameters, in the stored forms of the schema. An
// absent value binds as NULL; a present empty text stays an empty text.
class SqlValues
{
public:
    static QVariant null() { return QVariant(); }
    static QVariant text(const std::optional<QString> &value);
    static QVariant integer(const std::optional<int32_t> &value);
    static QVariant boolean(const std::optional<bool> &value);
    static QVariant real(const std::optional<double> &value);
    static QVariant bytes(const std::optional<QByteArray> &value);
    // Milliseconds since the epoch, UTC.
    static QVariant timestamp(const std::optional<QDateTime> &value);
    // yyyy-MM-dd
    static QVariant date(const std::optional<QDate> &value);
    // HH:mm:ss
    static QVariant time(const std::optional<QTime> &value);
    // A one-character code as a one-character text.
    static QVariant character(const std::optional<QChar> &value);

    // The id of a referred or owned record as its reference column holds it:
    // NULL for none, and for an id of 0 or less, so that foreign keys hold.
    template<typename Record>
    static QVariant referenceId(const std::shared_ptr<Record> &record)
    {
        if (!record || !record->getId() || *record->getId() <= 0)
            return null();
        return integer(record->getId());
    }
};

} // namespace quillmere
