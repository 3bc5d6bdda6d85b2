#pragma once

namespace quillmere::platform {

// A column's share of its table's width in a TableColumnLayout: its weight
// against the other columns' weights, and the width it never goes below.
struct ColumnWeightData
{
    int weight = 1;
    int minimumWidth = 20;
    bool resizable = true;
};

} // namespace quillmere::platform
