#pragma once

namespace quillmere {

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
};

} // namespace quillmere
