#include "workbench/NodeAdapterFactory.h"

#include "model/CategoryNode.h"
#include "model/CompositeRecordNode.h"
#include "model/DetailProfileRecordNode.h"
#include "model/EntryRecordNode.h"
#include "model/FlaggedLookupCNode.h"
#include "model/FlaggedLookupDNode.h"
#include "model/ItemListANode.h"
#include "model/ItemListBNode.h"
#include "model/LookupGroupMemberNode.h"
#include "model/LookupGroupNode.h"
#include "model/NumberNode.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordNode.h"

namespace quillmere {

NodeAdapterFactory::NodeAdapterFactory()
    : ExactClassAdapterFactory({
        { typeid(CompositeRecordNode), Adapter::Record },
        { typeid(EntryRecordNode), Adapter::Record },
        { typeid(LookupGroupMemberNode), Adapter::Record },
        { typeid(LookupGroupNode), Adapter::Record },
        { typeid(DetailProfileRecordNode), Adapter::Record },
        { typeid(FlaggedLookupCNode), Adapter::Record },
        { typeid(FlaggedLookupDNode), Adapter::Record },
        { typeid(TextDetailsRecordNode), Adapter::Record },
        { typeid(TextProfileRecordNode), Adapter::Record },
        { typeid(ItemListANode), Adapter::Record },
        { typeid(ItemListBNode), Adapter::Record },
        { typeid(NumberNode), Adapter::Record },
        { typeid(CategoryNode), Adapter::General },
    })
{ }

} // namespace quillmere
