/*
 * Lists which adapter each node class gets: the record adapter for text profile and text details
 * nodes, the general one for categories.
 */
#include "workbench/ViewNodeAdapterFactory.h"

#include "model/CategoryNode.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordNode.h"

namespace quillmere {

ViewNodeAdapterFactory::ViewNodeAdapterFactory()
    : ExactClassAdapterFactory({
        { typeid(TextProfileRecordNode), Adapter::Record },
        { typeid(TextDetailsRecordNode), Adapter::Record },
        { typeid(CategoryNode), Adapter::General },
    })
{ }

} // namespace quillmere
