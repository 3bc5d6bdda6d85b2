/*
 * Turns a database name into the paths of its files, with check() run before the name enters a
 * path.
 */
#include "core/DatabaseName.h"

#include <QDir>

#include <stdexcept>

namespace quillmere {

bool DatabaseName::isValid(const QString &name)
{
    if (name.isEmpty() || name.size() > MAX_LENGTH)
        return false;
    // Explicit ASCII ranges, unlike QChar::isLetter(), refuse letters such as é; separators and
    // dots fail too, so a name stays a single path component.
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
            || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_';
        if (!plain)
            return false;
    }
    return true;
}

QString DatabaseName::quoted(const QString &name)
{
    if (name.size() <= MAX_LENGTH)
        return QLatin1Char('"') + name + QLatin1Char('"');
    return QStringLiteral("\"%1…\" (%2 characters)").arg(name.left(MAX_LENGTH)).arg(name.size());
}

void DatabaseName::check(const QString &name)
{
    if (!isValid(name))
        throw std::invalid_argument(
            QStringLiteral("The database name %1 is not allowed: use 1 to %2 letters, "
                           "digits, - and _")
                .arg(quoted(name))
                .arg(MAX_LENGTH)
                .toStdString());
}

QString DatabaseName::directory(const QString &dataDirectory, const QString &name)
{
    check(name);
    return QDir(dataDirectory).filePath(name);
}

QString DatabaseName::location(const QString &dataDirectory, const QString &name)
{
    // directory() checks the name, so an invalid one throws here as well; "/data" and "main" give
    // "/data/main/main".
    return QDir(directory(dataDirectory, name)).filePath(name);
}

} // namespace quillmere
