#include "core/SettingsFile.h"

#include "platform/base/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quillmere {

SettingsFile::SettingsFile(QString directory)
    : m_directory(std::move(directory))
{
    const QString path = filePath();
    if (!QFileInfo::exists(path)) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(DEFAULT_CONTENTS) < 0 || !file.commit())
            throw platform::Error(QStringLiteral("Cannot create the settings file %1: %2")
                                      .arg(path, file.errorString()));
    }
    m_properties.load(path);
    m_value = m_properties.getString(
        QLatin1String(DATABASE_NAME_KEY), QLatin1String(DEFAULT_DATABASE_NAME));
}

QString SettingsFile::filePath() const
{
    return m_directory + QLatin1Char('/') + QLatin1String(SETTINGS_FILE_NAME);
}

void SettingsFile::setValue(const QString &value)
{
    m_value = value;
    m_properties.setString(QLatin1String(DATABASE_NAME_KEY), value);
}

void SettingsFile::save() const
{
    m_properties.store(filePath());
}

} // namespace quillmere
