#include "workbench/RecordNodeWorkbenchAdapter.h"

#include "model/AppConstants.h"
#include "model/CompositeRecordNode.h"
#include "model/DetailProfileRecordNode.h"
#include "model/EntryRecordNode.h"
#include "model/FlaggedLookupCNode.h"
#include "model/FlaggedLookupDNode.h"
#include "model/ItemListANode.h"
#include "model/ItemListBNode.h"
#include "model/LookupGroupMemberNode.h"
#include "model/LookupGroupNode.h"
#include "model/NamedGroupRecordNode.h"
#include "model/NamedLookupRecordNode.h"
#include "model/NumberNode.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordNode.h"
#include "pages/SharedTextTable.h"

#include <typeindex>
#include <utility>

namespace quillmere {

namespace {

using Table = SharedTextTable;

const std::pair<std::type_index, const char *> IMAGE_KEYS[] = {
    { typeid(CompositeRecordNode), Table::IMAGE_NODE_A },
    { typeid(EntryRecordNode), Table::IMAGE_NODE_ENTRY },
    { typeid(DetailProfileRecordNode), Table::IMAGE_NODE_B },
    { typeid(FlaggedLookupCNode), Table::IMAGE_NODE_GROUP },
    { typeid(FlaggedLookupDNode), Table::IMAGE_NODE_GROUP },
    { typeid(TextProfileRecordNode), Table::IMAGE_NODE_D },
    { typeid(TextDetailsRecordNode), Table::IMAGE_NODE_C },
    { typeid(ItemListANode), Table::IMAGE_NODE_E },
    { typeid(ItemListBNode), Table::IMAGE_NODE_F },
    { typeid(NamedGroupRecordNode), Table::IMAGE_NODE_NAMED_GROUP },
    { typeid(NamedLookupRecordNode), Table::IMAGE_NODE_NAMED_LOOKUP },
    { typeid(LookupGroupMemberNode), Table::IMAGE_NODE_LOOKUP_MEMBER },
    { typeid(LookupGroupNode), Table::IMAGE_NODE_LOOKUP_GROUP },
    { typeid(NumberNode), Table::IMAGE_NODE_GROUP },
};

} // namespace

const char *RecordNodeWorkbenchAdapter::imageKeyOf(const ModelNode &node)
{
    const std::type_index type(typeid(node));
    for (const auto &[nodeType, key] : IMAGE_KEYS)
        if (nodeType == type)
            return key;
    return nullptr;
}

QIcon RecordNodeWorkbenchAdapter::imageOf(const ModelNode &node) const
{
    const char *key = imageKeyOf(node);
    return key ? QIcon(SharedTextTable::getImage(QLatin1String(key))) : QIcon();
}

QString RecordNodeWorkbenchAdapter::labelFor(const ModelNode &node) const
{
    const std::type_index type(typeid(node));
    if (type != std::type_index(typeid(LookupGroupNode))
        && type != std::type_index(typeid(LookupGroupMemberNode)))
        return labelOf(node);
    return AppConstants::translated(AppConstants::COUNTED_LABEL)
        .arg(labelOf(node))
        .arg(node.getChildCount());
}

} // namespace quillmere
