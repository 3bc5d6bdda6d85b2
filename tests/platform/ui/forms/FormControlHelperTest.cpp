/*
 * Checks the sizes and positions that the form helpers give to buttons, after a real layout pass.
 * The expected widths are computed from the current dialog font instead of being fixed, so the
 * tests hold for whatever font the platform uses. Each box is resized to its hint, shown and laid
 * out by activate() before a position is read, since the geometry is not settled earlier.
 */
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/ControlStyleHelper.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLayout>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace quillmere::platform;

namespace {

// Adding 2 before the division by 4 rounds to the nearest pixel: an average character width of 7
// gives (427 + 2) / 4 = 107, where plain division would give 106.
int dialogUnitHint()
{
    return (QFontMetrics(QApplication::font("QDialog")).averageCharWidth() * 61 + 2) / 4;
}

TEST(ControlStyleHelperTest, ButtonWidthIsTheDialogHintOrTheButtonsOwnWidth)
{
    QPushButton shortButton("OK");
    EXPECT_EQ(ControlStyleHelper::getButtonWidthHint(&shortButton), dialogUnitHint());
    EXPECT_EQ(shortButton.font(), QApplication::font("QDialog"));
    QPushButton longButton("Move the selected entries to another record...");
    // Makes sure that the label really is wider than the hint in this font, as the next check
    // would otherwise prove nothing.
    ASSERT_GT(longButton.sizeHint().width(), dialogUnitHint());
    EXPECT_EQ(ControlStyleHelper::getButtonWidthHint(&longButton), longButton.sizeHint().width());
}

TEST(FormControlHelperTest, VerticalBoxPacksTheButtonsPastASpacerThatKeepsItsCell)
{
    QWidget window;
    QPushButton untouched;
    // One slot more than there are buttons. The helper fills the slots from the front, the nullopt
    // spacer takes none, and the third keeps its old pointer.
    std::vector<QPushButton *> buttons(3, &untouched);
    QWidget *box = FormControlHelper::createButtonBox(
        &window, { "A", std::nullopt, "Rearrange the entries of this list" }, buttons, true);
    box->resize(box->sizeHint());
    window.show();
    box->layout()->activate();

    ASSERT_EQ(buttons[2], &untouched);
    QPushButton *a = buttons[0];
    QPushButton *b = buttons[1];
    EXPECT_EQ(a->text(), "A");
    EXPECT_EQ(b->text(), "Rearrange the entries of this list");
    auto *spacer = box->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(spacer, nullptr);
    EXPECT_FALSE(spacer->isVisible());
    // No margins; the hidden spacer opens a gap of a spacing, its indent of
    // 4, its own height and a spacing.
    EXPECT_EQ(a->pos(), QPoint(0, 0));
    EXPECT_EQ(b->y(), a->height() + 5 + 4 + spacer->sizeHint().height() + 5);
    // Both at least the dialog hint, both as wide as the widest.
    EXPECT_GE(a->width(), dialogUnitHint());
    EXPECT_EQ(a->width(), b->width());
    EXPECT_EQ(b->width(), b->sizeHint().width());
}

TEST(FormControlHelperTest, HorizontalBoxGivesTheSpacerTheMiddleColumn)
{
    QWidget window;
    // Starts empty, unlike in the vertical test, so the helper has to grow the vector to the two
    // buttons itself.
    std::vector<QPushButton *> buttons;
    QWidget *box
        = FormControlHelper::createButtonBox(&window, { "A", std::nullopt, "B" }, buttons, false);
    box->resize(box->sizeHint());
    window.show();
    box->layout()->activate();

    ASSERT_EQ(buttons.size(), 2U);
    auto *spacer = box->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(buttons[0]->y(), buttons[1]->y());
    EXPECT_EQ(buttons[0]->width(), dialogUnitHint());
    EXPECT_EQ(spacer->x(), buttons[0]->width() + 5);
    EXPECT_EQ(buttons[1]->x(), spacer->x() + spacer->width() + 5);
}

} // namespace
