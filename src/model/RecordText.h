/*
 * Declares a chainable builder: construct it with the class name, call add once per field, then
 * call text(). The overload is picked by the field's type, so a record's toString passes its
 * members as they are. Linked records and list elements are printed through their own toString, so
 * the output nests as deep as those methods go.
 */
#pragma once

#include "model/IEntity.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cstdint>
#include <optional>

namespace quillmere {

// Builds a record's one-line text form: "ClassName[label=value, ...]", absent
// values as "null" and lists as "[a, b]".
class RecordText
{
public:
    explicit RecordText(const char *className);

    RecordText &add(const char *label, const std::optional<QString> &value);
    RecordText &add(const char *label, const std::optional<int32_t> &value);
    RecordText &add(const char *label, const std::optional<int16_t> &value);
    RecordText &add(const char *label, const std::optional<bool> &value);
    RecordText &add(const char *label, const std::optional<double> &value);
    RecordText &add(const char *label, const std::optional<float> &value);
    RecordText &add(const char *label, const std::optional<QDateTime> &value);
    RecordText &add(const char *label, const std::optional<QDate> &value);
    RecordText &add(const char *label, const std::optional<QTime> &value);
    RecordText &add(const char *label, const std::optional<QByteArray> &value);
    RecordText &add(const char *label, const std::optional<QChar> &value);
    RecordText &add(const char *label, const platform::Object *value);

    template<typename T>
    RecordText &add(const char *label, const std::shared_ptr<T> &record)
    {
        // The cast needs the full definition of T, so the calling source file must include the
        // linked record's header.
        return add(label, static_cast<const platform::Object *>(record.get()));
    }

    template<typename T>
    RecordText &add(const char *label, const RecordList<T> &list)
    {
        // An absent list prints as "null" and an empty one as "[]", which keeps the two apart.
        if (!list)
            return addText(label, nullText());
        QStringList parts;
        for (const auto &element : *list)
            parts << (element ? element->toString() : nullText());
        return addText(
            label, QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']'));
    }

    // Leaves the builder unchanged, so more fields can be added afterwards. With no fields the
    // result is "ClassName[]".
    QString text() const;

    static QString nullText() { return QStringLiteral("null"); }
    static QString doubleText(double value);

private:
    // The single place where entries are stored; label is read as Latin-1.
    RecordText &addText(const char *label, const QString &text);

    QString m_className;
    QStringList m_fields;
};

} // namespace quillmere
