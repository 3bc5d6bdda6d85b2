#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace quillmere {

// The category every record carries from its base; records keep the first constant.
enum class FirstCategory { FIRST, SECOND, THIRD, FOURTH };

namespace FirstCategories {
// All constants in ordinal order; the caller owns the returned list.
std::vector<FirstCategory> values();
QString name(FirstCategory value);
int ordinal(FirstCategory value);
// The constant of exactly this name; NullValueError when absent, std::invalid_argument when
// unknown.
FirstCategory valueOf(const std::optional<QString> &name);
} // namespace FirstCategories

} // namespace quillmere
