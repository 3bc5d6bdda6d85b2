/*
 * Makes the shared set of members on the first call.
 */
#include "persistence/ChangeDaoConstants.h"

namespace quillmere {

const ChangeDaoConstants &ChangeDaoConstants::get()
{
    static const ChangeDaoConstants instances;
    return instances;
}

} // namespace quillmere
