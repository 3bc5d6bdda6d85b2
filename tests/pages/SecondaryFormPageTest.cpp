/*
 * Drives the secondary form page through an editor opened on a stored record, checking what its
 * fields show, how much they accept, and how edits reach the working record and the dirty state.
 * The inherited fixture stores the record and opens the editor, and formPage then yields the page
 * whose line edits the tests fill.
 */
#include "editors/SecondaryEditorFixture.h"

#include <QFocusEvent>
#include <QTest>

namespace quillmere::test {

using SecondaryFormPageTest = SecondaryEditorFixture;

TEST_F(SecondaryFormPageTest, showsTheNameAndTheTextsInOrderAbsentOnesEmpty)
{
    auto *editor = open(storeRecord(QStringLiteral("Alpha"),
        { QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") }));
    SecondaryFormPage *form = formPage(editor);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(editor->getPartName(), QStringLiteral("Alpha"));
    EXPECT_EQ(form->getNameText()->text(), QStringLiteral("Alpha"));
    // Only three texts are stored, so rows 4 to 12 must show empty strings. Rows count from 1 and
    // the array from 0; it holds twelve entries, so a larger TEXT_COUNT needs more of them here.
    const QString expected[] = { QStringLiteral("one"), QStringLiteral("two"),
        QStringLiteral("three"), {}, {}, {}, {}, {}, {}, {}, {}, {} };
    for (int row = 1; row <= SecondaryFormPage::TEXT_COUNT; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(form->getDetailText(row)->text(), expected[row - 1]);
        EXPECT_EQ(form->getDetailText(row)->objectName(), QStringLiteral("text%1").arg(row));
    }
    EXPECT_FALSE(editor->isDirty());
}

TEST_F(SecondaryFormPageTest, acceptsNoMoreCharactersThanAFieldHolds)
{
    SecondaryFormPage *form = formPage(open(storeRecord(QStringLiteral("A"))));
    const struct
    {
        QLineEdit *field;
        int limit;
    } fields[] = { { form->getNameText(), 40 }, { form->getDetailText(1), 30 },
        { form->getDetailText(12), 30 } };
    for (const auto &row : fields) {
        SCOPED_TRACE(row.field->objectName().toStdString());
        row.field->clear();
        // Types one character too many, 41 for the name and 31 for a text, so the last keystroke
        // must be refused.
        QTest::keyClicks(row.field, QString(row.limit + 1, QLatin1Char('x')));
        EXPECT_EQ(row.field->text().size(), row.limit);
    }
}

TEST_F(SecondaryFormPageTest, writesTrimmedTextsAndEmptyFieldsAsAbsent)
{
    auto *editor = open(storeRecord(QStringLiteral("Alpha"), { QStringLiteral("one") }));
    SecondaryFormPage *form = formPage(editor);
    const auto &working = editor->getContext()->getWorking();

    form->getDetailText(2)->setText(QStringLiteral("  two "));
    EXPECT_EQ(working->getText2(), QStringLiteral("two"));
    // Three spaces trim to nothing, which the record keeps as nullopt and not as an empty string.
    form->getDetailText(1)->setText(QStringLiteral("   "));
    EXPECT_EQ(working->getText1(), std::nullopt);
    EXPECT_TRUE(editor->isDirty());
}

TEST_F(SecondaryFormPageTest, givesABlankNameTheStoredNameBackWhenLeft)
{
    auto *editor = open(storeRecord(QStringLiteral("Alpha")));
    QLineEdit *name = formPage(editor)->getNameText();
    name->setText(QStringLiteral("  "));
    EXPECT_TRUE(editor->isDirty());

    // The stored name returns on loss of focus, not while typing. Sending the event straight to
    // the field avoids depending on window activation.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(name, &left);
    EXPECT_EQ(name->text(), QStringLiteral("Alpha"));
    EXPECT_FALSE(editor->isDirty());
}

} // namespace quillmere::test
