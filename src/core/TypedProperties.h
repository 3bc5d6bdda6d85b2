#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace quillmere {

// A table of text properties with typed reading and writing, loaded from and
// stored to files in the standard properties-file format: Latin-1 text,
// `key=value` or `key: value` or `key value` lines, `#` and `!` comments, a
// trailing backslash continuing a line, and backslash escapes (\t \n \r \f,
// \uXXXX, and any other character taken as itself). Storing writes every
// character outside printable ASCII as a \u escape, so any text survives.
//
// Typed getters read the stored text with the rules of the program's number
// parsing: NumberFormatError for a missing key or a text that is not a number
// of the type's range. Each single operation is safe to call from several
// threads; a sequence of them is not atomic.
class TypedProperties
{
public:
    TypedProperties() = default;

    std::optional<QString> getString(const QString &key) const;
    QString getString(const QString &key, const QString &defaultValue) const;

    // True when the text equals "true" in any case; a missing key gives false.
    bool getBoolean(const QString &key) const;
    bool getBoolean(const QString &key, bool defaultValue) const;
    int8_t getByte(const QString &key) const;
    int8_t getByte(const QString &key, int8_t defaultValue) const;
    int16_t getShort(const QString &key) const;
    int16_t getShort(const QString &key, int16_t defaultValue) const;
    int32_t getInt(const QString &key) const;
    int32_t getInt(const QString &key, int32_t defaultValue) const;
    int64_t getLong(const QString &key) const;
    int64_t getLong(const QString &key, int64_t defaultValue) const;
    // The first character; std::out_of_range for an empty text, NullValueError
    // for a missing key.
    QChar getChar(const QString &key) const;
    QChar getChar(const QString &key, QChar defaultValue) const;
    float getFloat(const QString &key) const;
    float getFloat(const QString &key, float defaultValue) const;
    double getDouble(const QString &key) const;
    double getDouble(const QString &key, double defaultValue) const;

    void setString(const QString &key, const QString &value);
    void setBoolean(const QString &key, bool value);
    void setByte(const QString &key, int8_t value);
    void setShort(const QString &key, int16_t value);
    void setInt(const QString &key, int32_t value);
    void setLong(const QString &key, int64_t value);
    void setChar(const QString &key, QChar value);
    void setFloat(const QString &key, float value);
    void setDouble(const QString &key, double value);

    bool contains(const QString &key) const;
    std::size_t size() const;

    // A line that could not be read.
    struct ParseProblem
    {
        int lineNumber;
        QString message;
    };

    // Adds the properties of the file to the table (a key read again replaces
    // the earlier value). platform::Error when the file cannot be read. A line
    // with a malformed \u escape is std::invalid_argument naming its line; or,
    // when `problems` is given, that line is skipped, the rest read, and the
    // line told in `problems`.
    void load(const QString &path, std::vector<ParseProblem> *problems = nullptr);
    // Replaces the file by the table, one line per key in key order, without
    // comments. platform::Error when the file cannot be written.
    void store(const QString &path) const;

    // The same two operations on the file's bytes.
    void parse(const QByteArray &contents, std::vector<ParseProblem> *problems = nullptr);
    QByteArray serialize() const;

    static QString booleanText(bool value);

private:
    std::optional<QString> lookup(const QString &key) const;
    QString lookup(const QString &key, const QString &defaultValue) const;

    mutable QMutex m_mutex;
    std::map<QString, QString> m_table;
};

} // namespace quillmere
