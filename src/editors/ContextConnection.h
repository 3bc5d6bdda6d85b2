#pragma once

#include <memory>

namespace quillmere {

class DataAccessHandle;
class ResultRowReader;

// The connection an editor's record context reads with: the handle's open
// connection, or, when opening it fails, a second attempt that builds a new
// one. A failure of the second attempt passes on.
class ContextConnection
{
public:
    ContextConnection() = delete;

    static std::shared_ptr<ResultRowReader> open(DataAccessHandle &handle);
};

} // namespace quillmere
