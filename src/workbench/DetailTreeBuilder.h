#pragma once

#include <memory>

namespace quillmere {

class CategoryNode;
class RecordKey;

// Builds the small tree of one record's details that the selection tracking
// view shows: a root, a node for the record and below it its filled
// properties and its children. One builder class per record class.
class DetailTreeBuilder
{
public:
    virtual ~DetailTreeBuilder() = default;

    // The root of the tree built last.
    virtual std::shared_ptr<CategoryNode> getRoot() const = 0;
    // Loads the record that ref names and replaces the tree with a new one. A
    // record that is not stored (any more) gives the root alone; a database
    // error passes on and leaves the previous tree.
    virtual void rebuild(const RecordKey &ref) = 0;
};

} // namespace quillmere
