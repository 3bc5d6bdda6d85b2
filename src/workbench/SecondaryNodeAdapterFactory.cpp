/*
 * Fills the base class's table with four node classes, giving the category node the general
 * adapter and the other three the record adapter.
 */
#include "workbench/SecondaryNodeAdapterFactory.h"

#include "model/CategoryNode.h"
#include "model/DetailProfileRecordNode.h"
#include "model/FlaggedLookupCNode.h"
#include "model/FlaggedLookupDNode.h"

namespace quillmere {

SecondaryNodeAdapterFactory::SecondaryNodeAdapterFactory()
    : ExactClassAdapterFactory({
        { typeid(DetailProfileRecordNode), Adapter::Record },
        { typeid(FlaggedLookupCNode), Adapter::Record },
        { typeid(FlaggedLookupDNode), Adapter::Record },
        { typeid(CategoryNode), Adapter::General },
    })
{ }

} // namespace quillmere
