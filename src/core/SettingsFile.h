#pragma once

#include "core/TypedProperties.h"

#include <QString>

namespace quillmere {

// The small properties file in the data directory that remembers which
// database the program opens. Constructing it creates the file with its
// default contents when there is none, then reads it; setValue changes the
// remembered name in memory only, and save writes the file. A line that cannot
// be read is skipped with a warning naming the file and the line, and a stored
// name that DatabaseName does not allow gives way to the default, also with a
// warning.
class SettingsFile
{
public:
    static constexpr const char *SETTINGS_FILE_NAME = "quillmere.properties";
    static constexpr const char *DATABASE_NAME_KEY = "database.name";
    static constexpr const char *DEFAULT_DATABASE_NAME = "quillmere";
    static constexpr const char *DEFAULT_CONTENTS
        = "# Settings of Quillmere\n"
          "# The database that opens at start-up; the program changes it when another is chosen.\n"
          "database.name=quillmere\n";

    // platform::Error when the file can neither be created nor read.
    explicit SettingsFile(QString directory);

    // The database name: the stored one when it is allowed, else DEFAULT_DATABASE_NAME.
    const QString &getValue() const { return m_value; }
    const QString &getDirectory() const { return m_directory; }
    void setValue(const QString &value);
    // Writes the properties back to the file; platform::Error when that fails.
    void save() const;

    QString filePath() const;

private:
    TypedProperties m_properties;
    QString m_directory;
    QString m_value;
};

} // namespace quillmere
