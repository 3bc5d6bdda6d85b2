#pragma once

#include <QHash>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace quillmere::platform {

// The program's preferences, kept in one INI file whose path the caller gives
// (normally in the data directory, so that --data-dir isolates them). Every key
// may have a default; a key without a stored value reads as its default, and a
// value set equal to its default is no longer stored. propertyChanged is
// emitted whenever the effective value of a key changes.
class PreferenceStore : public QObject
{
    Q_OBJECT

public:
    explicit PreferenceStore(const QString &iniPath, QObject *parent = nullptr);
    ~PreferenceStore() override;

    QString fileName() const;

    void setDefault(const QString &key, const QVariant &value);
    QVariant getDefault(const QString &key) const;

    // The stored value, else the default, else an invalid QVariant.
    QVariant value(const QString &key) const;
    QString getString(const QString &key) const;
    // INI files keep texts, so "true"/"false" and numbers are read back from them.
    bool getBoolean(const QString &key) const;
    int getInt(const QString &key) const;

    void setValue(const QString &key, const QVariant &value);
    void setToDefault(const QString &key);
    // True when no value is stored for the key.
    bool isDefault(const QString &key) const;

    // Writes pending changes to the file; false when that failed.
    bool sync();

signals:
    void propertyChanged(const QString &key, const QVariant &oldValue, const QVariant &newValue);

private:
    static bool sameValue(const QVariant &a, const QVariant &b);

    QSettings m_settings;
    QHash<QString, QVariant> m_defaults;
};

} // namespace quillmere::platform
