/*
 * Keeps perspective descriptors in registration order and looks them up by id with a linear
 * search.
 */
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quillmere::platform {

class IPerspectiveFactory;

struct PerspectiveDescriptor
{
    QString id;
    QString label;
    // Called to make a factory object on demand, so registering a perspective creates no layout.
    std::function<std::unique_ptr<IPerspectiveFactory>()> factory;
};

// The perspectives the workbench offers, in the order of the perspective bar.
class PerspectiveRegistry
{
public:
    void registerPerspective(PerspectiveDescriptor descriptor)
    {
        m_perspectives.push_back(std::move(descriptor));
    }
    // The pointer refers into the vector, so use it before the next registration, which may move
    // the descriptors. Null means an unknown id; among equal ids the first registered is found.
    const PerspectiveDescriptor *find(const QString &id) const
    {
        for (const auto &perspective : m_perspectives) {
            if (perspective.id == id)
                return &perspective;
        }
        return nullptr;
    }
    const std::vector<PerspectiveDescriptor> &getPerspectives() const { return m_perspectives; }

private:
    std::vector<PerspectiveDescriptor> m_perspectives;
};

} // namespace quillmere::platform
