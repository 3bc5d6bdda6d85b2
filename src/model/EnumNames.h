/*
 * Maps enum constants to their names and back through a fixed table in which a constant's ordinal
 * is its index. This works only for an enum whose constants run from 0 to N - 1 without gaps, with
 * the names given in the same order.
 */
#pragma once

#include "platform/base/Errors.h"

#include <QString>

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quillmere {

// The name/ordinal/valueOf rules shared by the enumerations of the model.
template<typename Enum, std::size_t N>
class EnumNames
{
public:
    constexpr EnumNames(const char *enumName, std::array<const char *, N> names)
        : m_enumName(enumName)
        , m_names(names)
    { }

    std::vector<Enum> values() const
    {
        std::vector<Enum> all;
        all.reserve(N);
        for (std::size_t i = 0; i < N; ++i)
            all.push_back(static_cast<Enum>(i));
        return all;
    }

    // An ordinal outside the table makes at() throw std::out_of_range.
    QString name(Enum value) const { return QString::fromLatin1(m_names.at(ordinal(value))); }
    static int ordinal(Enum value) { return static_cast<int>(value); }

    Enum valueOf(const std::optional<QString> &name) const
    {
        if (!name)
            throw platform::NullValueError(QStringLiteral("Name is null"));
        // The match is exact and case-sensitive: with names FIRST and SECOND, "SECOND" gives index
        // 1, while "second" reaches the throw below.
        for (std::size_t i = 0; i < N; ++i) {
            if (*name == QLatin1String(m_names[i]))
                return static_cast<Enum>(i);
        }
        throw std::invalid_argument(QStringLiteral("No enum constant %1.%2")
                                        .arg(QLatin1String(m_enumName), *name)
                                        .toStdString());
    }

private:
    const char *m_enumName;
    std::array<const char *, N> m_names;
};

} // namespace quillmere
