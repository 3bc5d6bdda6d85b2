#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quillmere::platform {

class EditorPart;

struct EditorDescriptor
{
    QString id;
    QString name;
    QString iconName;
    std::function<std::unique_ptr<EditorPart>()> factory;
};

// The editors the workbench can open, by id. Filled by explicit calls at start-up.
class EditorRegistry
{
public:
    void registerEditor(EditorDescriptor descriptor);
    const EditorDescriptor *find(const QString &id) const;
    const std::vector<EditorDescriptor> &getEditors() const { return m_editors; }

private:
    std::vector<EditorDescriptor> m_editors;
};

} // namespace quillmere::platform
