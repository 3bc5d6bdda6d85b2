#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quillmere::platform {

class ViewPart;

struct ViewDescriptor
{
    QString id;
    QString name;
    QString iconName;
    std::function<std::unique_ptr<ViewPart>()> factory;
};

// The views the workbench can show, by id. Filled by explicit calls at start-up.
class ViewRegistry
{
public:
    void registerView(ViewDescriptor descriptor);
    const ViewDescriptor *find(const QString &id) const;
    const std::vector<ViewDescriptor> &getViews() const { return m_views; }

private:
    std::vector<ViewDescriptor> m_views;
};

} // namespace quillmere::platform
