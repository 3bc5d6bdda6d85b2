#pragma once

#include "model/IEntity.h"

namespace quillmere {

class DetailProfileRecord;
class RecordRegistry;
class ResultRowReader;

// Fills a new registry with every stored record at start-up, list by list in
// a fixed order: the lookup lists and groups first, so that the records read
// after them find the registry's own instances for their references.
class RegistryLoad
{
public:
    RegistryLoad() = delete;

    // Statement errors pass on; the registry may then be partly filled and
    // must not be used.
    static void loadAll(ResultRowReader &connection, RecordRegistry &registry);

    // The links of detail profiles point at profiles of the same list, which
    // the registry does not hold yet while the list is read: replaces each
    // link's stub by the list's own record of that id (absent, with a warning,
    // when the list has none).
    static void resolveProfileLinks(const RecordList<DetailProfileRecord> &list);
};

} // namespace quillmere
