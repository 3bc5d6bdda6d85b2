#include "persistence/ChangeTestDatabase.h"

#include "model/KeyedTextRecord.h"
#include "persistence/TextLineChangeDao.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(TextLineChangeTest, updatesBothTextsAndKeepsAnAbsentTextNull)
{
    test::ChangeTestDatabase db;
    const int32_t owner = db.insertRow("positioned_link_record");
    const TextLineChangeDao lines {};

    auto stored = std::make_shared<KeyedTextRecord>();
    stored->setNumber(owner);
    stored->setKeyText(QStringLiteral("key"));
    lines.save(*db.connection, nullptr, stored);
    ASSERT_TRUE(stored->getId());
    EXPECT_TRUE(db.row("keyed_text_record", "text", *stored->getId()).at(0).isNull());

    auto edited = stored->copy();
    edited->setKeyText(QStringLiteral("new key"));
    edited->setText(QStringLiteral("second"));
    lines.save(*db.connection, stored, edited);
    auto listed = lines.list(*db.connection, owner);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_TRUE(listed->front()->deepEquals(edited.get()));

    // Clearing the second text stores NULL, not a text.
    auto cleared = edited->copy();
    cleared->setText(std::nullopt);
    lines.save(*db.connection, edited, cleared);
    EXPECT_TRUE(db.row("keyed_text_record", "text", *stored->getId()).at(0).isNull());

    auto keyless = std::make_shared<KeyedTextRecord>();
    keyless->setNumber(owner);
    EXPECT_THROW(lines.save(*db.connection, nullptr, keyless), platform::NullValueError);
    lines.save(*db.connection, cleared, nullptr);
    EXPECT_EQ(db.count("keyed_text_record"), 0);
}

} // namespace
} // namespace quillmere
