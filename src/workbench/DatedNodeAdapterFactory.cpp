/*
 * Fills the base class's table, which pairs the exact class of a node with an adapter kind: four
 * node classes get the record adapter and the category node the general one.
 */
#include "workbench/DatedNodeAdapterFactory.h"

#include "model/CategoryNode.h"
#include "model/EntryRecordNode.h"
#include "model/NumberNode.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordNode.h"

namespace quillmere {

DatedNodeAdapterFactory::DatedNodeAdapterFactory()
    : ExactClassAdapterFactory({
        { typeid(EntryRecordNode), Adapter::Record },
        { typeid(NumberNode), Adapter::Record },
        { typeid(TextProfileRecordNode), Adapter::Record },
        { typeid(TextDetailsRecordNode), Adapter::Record },
        { typeid(CategoryNode), Adapter::General },
    })
{ }

} // namespace quillmere
