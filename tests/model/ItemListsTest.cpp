#include "model/ItemListEntryB.h"

#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(ItemListEntryB, FieldRules)
{
    using R = ItemListEntryB;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        valueField("number", &R::setNumber, &R::getNumber, 40, 41),
        valueField("keyText", &R::setKeyText, &R::getKeyText, QStringLiteral("Key"),
            QStringLiteral("key")),
        valueField("text", &R::setText, &R::getText, QStringLiteral("Text"), QString()),
        valueField("position", &R::setPosition, &R::getPosition, 3, 4),
    });
}

TEST(ItemListEntryB, EqualsByKeyTextAlone)
{
    ItemListEntryB first;
    first.setId(1);
    first.setKeyText(QStringLiteral("Key"));
    ItemListEntryB second;
    second.setId(2);
    second.setKeyText(QStringLiteral("Key"));
    EXPECT_TRUE(first.equals(&second));
    EXPECT_FALSE(first.sameIdentity(&second));
    second.setKeyText(std::nullopt);
    EXPECT_FALSE(first.equals(&second));
    EXPECT_FALSE(second.equals(&first));
}

} // namespace
} // namespace quillmere
