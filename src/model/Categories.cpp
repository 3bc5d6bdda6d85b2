#include "model/EnumNames.h"
#include "model/FirstCategory.h"
#include "model/SecondCategory.h"

namespace quillmere {

namespace {
constexpr EnumNames<FirstCategory, 4> firstNames(
    "FirstCategory", { "FIRST", "SECOND", "THIRD", "FOURTH" });
constexpr EnumNames<SecondCategory, 3> secondNames(
    "SecondCategory", { "FIRST", "SECOND", "THIRD" });
} // namespace

namespace FirstCategories {
std::vector<FirstCategory> values()
{
    return firstNames.values();
}
QString name(FirstCategory value)
{
    return firstNames.name(value);
}
int ordinal(FirstCategory value)
{
    return firstNames.ordinal(value);
}
FirstCategory valueOf(const std::optional<QString> &name)
{
    return firstNames.valueOf(name);
}
} // namespace FirstCategories

namespace SecondCategories {
std::vector<SecondCategory> values()
{
    return secondNames.values();
}
QString name(SecondCategory value)
{
    return secondNames.name(value);
}
int ordinal(SecondCategory value)
{
    return secondNames.ordinal(value);
}
SecondCategory valueOf(const std::optional<QString> &name)
{
    return secondNames.valueOf(name);
}
} // namespace SecondCategories

} // namespace quillmere
