#pragma once

#include "model/IEntity.h"

#include <cstdint>
#include <map>
#include <memory>

namespace quillmere {

// Records of one class by id, in ascending id order. Only records with an id
// are ever indexed, so the key is a plain integer.
template<typename T>
using RecordIdMap = std::map<int32_t, std::shared_ptr<T>>;

// Lists of the records of one class that share a group key, in ascending key
// order. Each list is a shared object: a reader that keeps one sees later
// additions to that group.
template<typename T>
using RecordGroupMap = std::map<int32_t, RecordList<T>>;

} // namespace quillmere
