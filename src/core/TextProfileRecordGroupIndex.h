#pragma once

#include "model/RecordMaps.h"

namespace quillmere {

class TextProfileRecord;

// The text profile records of the registry grouped by their firstNumber.
class TextProfileRecordGroupIndex
{
public:
    TextProfileRecordGroupIndex() = default;

    RecordGroupMap<TextProfileRecord> map;
};

} // namespace quillmere
