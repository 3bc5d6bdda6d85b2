#pragma once

#include <QString>

#include <stdexcept>

namespace quillmere::platform {

// The program's exception family. Each carries a readable message; the UI layer
// catches them at its entry points and shows the message.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message);
    QString message() const { return QString::fromStdString(what()); }
};

// A required value was absent.
class NullValueError : public Error
{
public:
    using Error::Error;
};

// An object was not of the kind an operation needs.
class WrongTypeError : public Error
{
public:
    using Error::Error;
};

// An operation was called in a state that does not allow it.
class IllegalStateError : public Error
{
public:
    using Error::Error;
};

// A text did not hold a number of the expected form.
class NumberFormatError : public Error
{
public:
    using Error::Error;
};

// A database statement failed: the driver's message, its native code and the
// statement text it failed on.
class SqlError : public Error
{
public:
    SqlError(const QString &message, int nativeCode = 0, const QString &statement = {});

    int nativeCode() const { return m_nativeCode; }
    const QString &statement() const { return m_statement; }

private:
    int m_nativeCode;
    QString m_statement;
};

} // namespace quillmere::platform
