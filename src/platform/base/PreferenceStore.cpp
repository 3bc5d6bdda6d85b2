/*
 * Lays an INI file over defaults held in memory: value() asks m_settings first and m_defaults
 * second. The methods that change either layer compare the effective value before and after with
 * sameValue() and emit propertyChanged only for a difference. Defaults are not written to the
 * file, so each new store needs them set again.
 */
#include "platform/base/PreferenceStore.h"

namespace quillmere::platform {

PreferenceStore::PreferenceStore(const QString &iniPath, QObject *parent)
    : QObject(parent)
    , m_settings(iniPath, QSettings::IniFormat)
{ }

PreferenceStore::~PreferenceStore()
{
    m_settings.sync();
}

QString PreferenceStore::fileName() const
{
    return m_settings.fileName();
}

void PreferenceStore::setDefault(const QString &key, const QVariant &value)
{
    // A stored value hides the default: with 5 stored, moving the default from 1 to 2 leaves the
    // effective value at 5 and emits nothing.
    const QVariant before = this->value(key);
    m_defaults.insert(key, value);
    const QVariant after = this->value(key);
    if (!sameValue(before, after))
        emit propertyChanged(key, before, after);
}

QVariant PreferenceStore::getDefault(const QString &key) const
{
    return m_defaults.value(key);
}

QVariant PreferenceStore::value(const QString &key) const
{
    if (m_settings.contains(key))
        return m_settings.value(key);
    return m_defaults.value(key);
}

QString PreferenceStore::getString(const QString &key) const
{
    return value(key).toString();
}

bool PreferenceStore::getBoolean(const QString &key) const
{
    const QVariant stored = value(key);
    // A text is true only if it reads "true" in any letter case; other texts, "1" among them, are
    // false, which differs from QVariant::toBool().
    if (stored.typeId() == QMetaType::QString)
        return stored.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return stored.toBool();
}

int PreferenceStore::getInt(const QString &key) const
{
    // Gives 0 for a key without a value and for a text that is no number.
    return value(key).toInt();
}

void PreferenceStore::setValue(const QString &key, const QVariant &value)
{
    const QVariant before = this->value(key);
    // With default 10 and 12 stored, setting 10 removes the entry and emits the change from 12 to
    // 10. From then on the key follows later changes of its default.
    if (m_defaults.contains(key) && sameValue(m_defaults.value(key), value))
        m_settings.remove(key);
    else
        m_settings.setValue(key, value);
    if (!sameValue(before, value))
        emit propertyChanged(key, before, value);
}

void PreferenceStore::setToDefault(const QString &key)
{
    if (!m_settings.contains(key))
        return;
    const QVariant before = value(key);
    m_settings.remove(key);
    const QVariant after = value(key);
    if (!sameValue(before, after))
        emit propertyChanged(key, before, after);
}

bool PreferenceStore::isDefault(const QString &key) const
{
    return !m_settings.contains(key);
}

bool PreferenceStore::sync()
{
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}

bool PreferenceStore::sameValue(const QVariant &a, const QVariant &b)
{
    // Values read back from the file are texts; compare them as the texts they
    // are written as, so that "1" read from disk equals 1 set in code.
    if (a.isValid() != b.isValid())
        return false;
    if (a.typeId() == b.typeId())
        return a == b;
    if (a.canConvert<QString>() && b.canConvert<QString>())
        return a.toString() == b.toString();
    return a == b;
}

} // namespace quillmere::platform
