/*
 * Keeps the name of the database to open in a small properties file inside the given directory.
 * The constructor makes sure that the file exists, loads it and settles on either an allowed
 * stored name or the default, so getValue has its answer as soon as construction succeeds. After
 * that, setValue changes the name in memory and save writes it out; a change without a save is
 * lost with the object.
 */
#include "core/SettingsFile.h"

#include "core/DatabaseName.h"
#include "platform/base/Errors.h"
#include "platform/base/Logger.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.SettingsFile");
    return logger;
}

} // namespace

SettingsFile::SettingsFile(QString directory)
    : m_directory(std::move(directory))
{
    const QString path = filePath();
    if (!QFileInfo::exists(path)) {
        // QSaveFile puts the file in place only on commit, so a failed write leaves no
        // half-written settings file for the next start to load.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(DEFAULT_CONTENTS) < 0 || !file.commit())
            throw platform::Error(QStringLiteral("Cannot create the settings file %1: %2")
                                      .arg(path, file.errorString()));
    }
    // A damaged line costs that line only; the rest of the settings stay.
    std::vector<TypedProperties::ParseProblem> problems;
    m_properties.load(path, &problems);
    for (const auto &problem : problems)
        LOG4CXX_WARN(log(),
            "Settings file " << path.toStdString() << " line " << problem.lineNumber << ": "
                             << problem.message.toStdString() << "; the line is skipped");

    m_value = m_properties.getString(
        QLatin1String(DATABASE_NAME_KEY), QLatin1String(DEFAULT_DATABASE_NAME));
    // The name becomes part of paths and messages; one that is not a plain
    // name (or is very long) is never used.
    if (!DatabaseName::isValid(m_value)) {
        LOG4CXX_WARN(log(),
            "Settings file " << path.toStdString() << ": the database name "
                             << DatabaseName::quoted(m_value).toStdString()
                             << " is not allowed; opening " << DEFAULT_DATABASE_NAME);
        // Only m_value is replaced: m_properties still holds the refused name until setValue
        // overwrites it.
        m_value = QLatin1String(DEFAULT_DATABASE_NAME);
    }
}

QString SettingsFile::filePath() const
{
    return m_directory + QLatin1Char('/') + QLatin1String(SETTINGS_FILE_NAME);
}

void SettingsFile::setValue(const QString &value)
{
    // Both copies change together, so that getValue and a later save agree on the name.
    m_value = value;
    m_properties.setString(QLatin1String(DATABASE_NAME_KEY), value);
}

void SettingsFile::save() const
{
    m_properties.store(filePath());
}

} // namespace quillmere
