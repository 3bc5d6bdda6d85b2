/*
 * Deletes the selected text of a focused line edit through the handler and checks the text, the
 * caret and what the text presence recorder was told. The rows of DELETE_CASES vary the selection
 * over one fixed text. A separate test makes sure that a multi-line field is left as it is.
 */
#include "workbench/DeleteTextHandler.h"
#include "TextPresenceRecorder.h"

#include "platform/ui/workbench/SourceProviderService.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace quillmere::test {

namespace {

struct DeleteCase
{
    const char *name;
    int selectionStart;
    int selectionLength;
    const char *expectedText;
    int expectedCaret;
};

// Positions count from 0 in "abcdef". A start of 2 and a length of 3 take out "cde", which leaves
// "abf" with the caret at 2. The row without a selection keeps both text and caret.
const DeleteCase DELETE_CASES[] = {
    { "SelectionAtTheStart", 0, 2, "cdef", 0 },
    { "SelectionAtTheEnd", 3, 3, "abc", 3 },
    { "SelectionEndingOneBeforeTheEnd", 2, 3, "abf", 2 },
    { "NoSelection", 2, 0, "abcdef", 2 },
    { "EverythingSelected", 0, 6, "", 0 },
};

class DeleteTextHandlerTest : public ::testing::TestWithParam<DeleteCase>
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        field = new QLineEdit(&window);
        layout->addWidget(field);
        window.show();
        // Neither the handler nor the event is handed the field, so keyboard focus has to point to
        // it. Focus needs a shown, active window, hence the order of these steps.
        QApplication::setActiveWindow(&window);
        field->setFocus();
        recorder = std::make_shared<TextPresenceRecorder>();
        providers.registerProvider(recorder);
    }

    platform::ExecutionEvent event() const { return { QStringLiteral("test.delete"), {}, {} }; }

    QWidget window;
    QLineEdit *field = nullptr;
    platform::SourceProviderService providers;
    std::shared_ptr<TextPresenceRecorder> recorder;
};

TEST_P(DeleteTextHandlerTest, KeepsEverythingAroundTheSelectionAndPutsTheCaretAtItsStart)
{
    const DeleteCase &c = GetParam();
    field->setText(QStringLiteral("abcdef"));
    // A length of 0 stands for no selection, so only the caret is placed.
    if (c.selectionLength > 0)
        field->setSelection(c.selectionStart, c.selectionLength);
    else
        field->setCursorPosition(c.selectionStart);
    ASSERT_EQ(QApplication::focusWidget(), field);

    DeleteTextHandler(&providers).execute(event());

    EXPECT_EQ(field->text(), QLatin1String(c.expectedText));
    EXPECT_EQ(field->cursorPosition(), c.expectedCaret);
    EXPECT_FALSE(field->hasSelectedText());
    // An empty optional would mean that nothing was told. The value is false only for the row that
    // leaves no text.
    EXPECT_EQ(recorder->told, std::optional<bool>(*c.expectedText != '\0'));
}

INSTANTIATE_TEST_SUITE_P(Selections, DeleteTextHandlerTest, ::testing::ValuesIn(DELETE_CASES),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DeleteTextHandlerCases, LeavesAMultiLineFieldAlone)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *text = new QPlainTextEdit(QStringLiteral("abc"), &window);
    layout->addWidget(text);
    window.show();
    QApplication::setActiveWindow(&window);
    text->setFocus();
    text->selectAll();

    // The providers are null here, so leaving a multi-line field alone must not depend on them.
    DeleteTextHandler(nullptr).execute({ QStringLiteral("test.delete"), {}, {} });

    EXPECT_EQ(text->toPlainText(), QStringLiteral("abc"));
}

} // namespace
} // namespace quillmere::test
