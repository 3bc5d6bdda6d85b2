#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace quillmere {

// The second category every record carries from its base; records keep the first constant.
enum class SecondCategory { FIRST, SECOND, THIRD };

namespace SecondCategories {
std::vector<SecondCategory> values();
QString name(SecondCategory value);
int ordinal(SecondCategory value);
SecondCategory valueOf(const std::optional<QString> &name);
} // namespace SecondCategories

} // namespace quillmere
