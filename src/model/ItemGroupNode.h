#pragma once

#include "model/ModelNode.h"

#include <QString>

namespace quillmere {

// A group level of the record tree editor's tree: the root, or one of the two
// groups under an item (index 0 holds the item's pictures, index 1 its named
// lookup records). Its key names the group for the pages that show it.
class ItemGroupNode final : public ModelNode
{
public:
    static constexpr int ROOT_INDEX = -1;
    static constexpr int FIRST_GROUP = 0;
    static constexpr int SECOND_GROUP = 1;

    ItemGroupNode(const std::shared_ptr<ModelNode> &parent, int index, QString label, QString key);

    int getIndex() const { return m_index; }
    const QString &getKey() const { return m_key; }
    QString getLabel() const override { return m_label; }

private:
    int m_index;
    QString m_label;
    QString m_key;
};

} // namespace quillmere
