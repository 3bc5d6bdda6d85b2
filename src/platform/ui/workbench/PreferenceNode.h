#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quillmere::platform {

class PreferencePage;

// A node of the preference dialog's tree: an id, a label and the factory of its
// page, with child nodes below it.
class PreferenceNode
{
public:
    using PageFactory = std::function<std::unique_ptr<PreferencePage>()>;

    PreferenceNode(QString id, QString label, PageFactory factory);
    ~PreferenceNode();

    const QString &getId() const { return m_id; }
    const QString &getLabel() const { return m_label; }
    std::unique_ptr<PreferencePage> createPage() const;

    void add(std::unique_ptr<PreferenceNode> child) { m_children.push_back(std::move(child)); }
    PreferenceNode *findSubNode(const QString &id) const;
    // Takes the child with this id out of the node; null when there is none.
    std::unique_ptr<PreferenceNode> remove(const QString &id);
    const std::vector<std::unique_ptr<PreferenceNode>> &getSubNodes() const { return m_children; }

private:
    QString m_id;
    QString m_label;
    PageFactory m_factory;
    std::vector<std::unique_ptr<PreferenceNode>> m_children;
};

} // namespace quillmere::platform
