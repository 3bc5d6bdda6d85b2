#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>

namespace quillmere::platform {

// Publishes named state variables that command enablement reads (for example
// "text is selected"). A provider announces each change through sourceChanged;
// the workbench then re-evaluates which commands are enabled.
class AbstractSourceProvider : public QObject
{
    Q_OBJECT

public:
    virtual QStringList getProvidedSourceNames() const = 0;
    virtual QVariantHash getCurrentState() const = 0;
    virtual void dispose() { }

signals:
    void sourceChanged(int priority, const QString &sourceName, const QVariant &value);

protected:
    void fireSourceChanged(int priority, const QString &sourceName, const QVariant &value)
    {
        emit sourceChanged(priority, sourceName, value);
    }
};

} // namespace quillmere::platform
