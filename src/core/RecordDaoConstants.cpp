#include "core/RecordDaoConstants.h"

namespace quillmere {

const RecordDaoConstants &RecordDaoConstants::get()
{
    static const RecordDaoConstants instances;
    return instances;
}

} // namespace quillmere
