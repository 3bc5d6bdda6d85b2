#pragma once

#include <QObject>
#include <QString>
#include <QVariantHash>

#include <memory>
#include <vector>

namespace quillmere::platform {

class AbstractSourceProvider;

// The workbench's source providers, found by any of their source names. It owns
// them and disposes them when it goes.
class SourceProviderService : public QObject
{
    Q_OBJECT

public:
    SourceProviderService();
    ~SourceProviderService() override;

    void registerProvider(std::shared_ptr<AbstractSourceProvider> provider);
    // The provider that publishes sourceName, or null.
    AbstractSourceProvider *getSourceProvider(const QString &sourceName) const;
    // All variables of all providers.
    QVariantHash currentState() const;

signals:
    // Any provider changed a variable.
    void sourceChanged();

private:
    std::vector<std::shared_ptr<AbstractSourceProvider>> m_providers;
};

} // namespace quillmere::platform
