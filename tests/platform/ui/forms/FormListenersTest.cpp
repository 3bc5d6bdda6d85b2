/*
 * Tests the small listeners that connect form widgets to page logic: page completeness, the last
 * focused control, the selection stored in a model and the value behind a chosen label. The static
 * rules, holds() and valueOf(), are checked with tables of cases, and the listeners by changing
 * real widgets or viewers and counting the callbacks. Signals and sent events run their handlers
 * before the triggering call returns, so the results can be read on the next line without an event
 * loop.
 */
#include "platform/base/Object.h"
#include "platform/ui/forms/FocusTrackingListener.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/LabelProvider.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/SelectionToModelListener.h"
#include "platform/ui/wizards/PageCompleteListener.h"
#include "platform/ui/workbench/ChoiceFieldSelectionListener.h"
#include "platform/ui/workbench/ComboFieldEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmere::platform {
namespace {

// An element that is equal to another by its name. The hash is taken from the same field, so equal
// elements have equal hashes; a change to one of the two methods needs the other to follow.
struct Named : Object
{
    explicit Named(QString name)
        : name(std::move(name))
    { }
    bool equals(const Object *other) const override
    {
        auto *named = dynamic_cast<const Named *>(other);
        return named && named->name == name;
    }
    std::size_t hashCode() const override { return qHash(name); }
    QString toString() const override { return name; }

    QString name;
};

// Shares only the Object base with Named, so a cast to Named yields null. The constant hash is
// valid, since objects that are equal must share a hash while different ones may.
struct Other : Object
{
    bool equals(const Object *other) const override { return other == this; }
    std::size_t hashCode() const override { return 0; }
    QString toString() const override { return QStringLiteral("other"); }
};

// One row of the condition table. A choice of -1 stands for a combo box without a chosen entry,
// and 0 is already a valid choice.
struct ConditionCase
{
    const char *name;
    PageCompleteListener::Condition condition;
    const char *text;
    int firstChoice;
    int secondChoice;
    bool complete;
};

TEST(PageCompleteListenerTest, conditionsOverBlankUntrimmedAndUnchosenInputs)
{
    using C = PageCompleteListener::Condition;
    // The rows also show which inputs a condition leaves out: with a single choice the second
    // index does not matter, so (2, -1) is complete while (-1, 0) is not.
    const ConditionCase cases[] = {
        { "text: empty", C::TextPresent, "", -1, -1, false },
        { "text: blanks count", C::TextPresent, "  ", -1, -1, true },
        { "trimmed: blanks are empty", C::TrimmedTextPresent, " \t ", -1, -1, false },
        { "trimmed: untrimmed name", C::TrimmedTextPresent, " a ", -1, -1, true },
        { "trimmed+choice: blanks", C::TrimmedTextAndChoice, "   ", 0, -1, false },
        { "trimmed+choice: unchosen", C::TrimmedTextAndChoice, "a", -1, -1, false },
        { "trimmed+choice: both", C::TrimmedTextAndChoice, "a", 2, -1, true },
        { "two choices: blanks count", C::TextAndTwoChoices, " ", 0, 0, true },
        { "two choices: second unchosen", C::TextAndTwoChoices, "a", 0, -1, false },
        { "two choices: first unchosen", C::TextAndTwoChoices, "a", -1, 3, false },
        { "two choices: empty text", C::TextAndTwoChoices, "", 0, 0, false },
        { "choice: blanks count", C::TextAndChoice, " ", 1, -1, true },
        { "choice: unchosen", C::TextAndChoice, "a", -1, 0, false },
    };
    for (const ConditionCase &c : cases)
        EXPECT_EQ(PageCompleteListener::holds(
                      c.condition, QString::fromLatin1(c.text), c.firstChoice, c.secondChoice),
            c.complete)
            << c.name;
}

TEST(PageCompleteListenerTest, runsThePageRuleOnEveryChangeOfAWatchedField)
{
    QWidget page;
    auto *text = new QLineEdit(&page);
    auto *combo = new QComboBox(&page);
    auto *unwatched = new QLineEdit(&page);
    combo->addItems({ QStringLiteral("one"), QStringLiteral("two") });
    // Adding items to an empty combo box selects the first one, so the choice is taken back here.
    // This happens before the listener watches the combo and therefore does not count as a run.
    combo->setCurrentIndex(-1);
    // Starts as true so that the false after the first change can only come from the rule.
    bool complete = true;
    int runs = 0;
    (new PageCompleteListener(
         [&] {
             ++runs;
             complete = PageCompleteListener::holds(PageCompleteListener::Condition::TextAndChoice,
                 text->text(), combo->currentIndex());
         },
         &page))
        ->watch(text, &QLineEdit::textChanged)
        ->watch(combo, &QComboBox::currentIndexChanged);

    text->setText(QStringLiteral("name"));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(complete) << "no choice in the combo";
    combo->setCurrentIndex(1);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(complete);
    unwatched->setText(QStringLiteral("x"));
    EXPECT_EQ(runs, 2);
    // The combo still has its choice, so the empty text alone makes the page incomplete.
    text->clear();
    EXPECT_FALSE(complete);
}

TEST(FocusTrackingListenerTest, remembersTheWatchedControlThatGainedTheFocusLast)
{
    QWidget page;
    auto *first = new QLineEdit(&page);
    auto *second = new QPushButton(&page);
    auto *unwatched = new QLineEdit(&page);
    auto *tracker = new FocusTrackingListener(&page);
    tracker->watch(first)->watch(second);
    // Sends the event straight to the widget. The page is never shown and cannot hold the real
    // keyboard focus, so the listener has to work from the events alone.
    const auto focus = [](QWidget *widget, QEvent::Type type) {
        QFocusEvent event(type, Qt::TabFocusReason);
        QApplication::sendEvent(widget, &event);
    };

    EXPECT_EQ(tracker->lastFocused(), nullptr);
    focus(first, QEvent::FocusIn);
    EXPECT_EQ(tracker->lastFocused(), first);
    focus(first, QEvent::FocusOut);
    EXPECT_EQ(tracker->lastFocused(), first) << "losing the focus changes nothing";
    focus(second, QEvent::FocusIn);
    // This control gains the focus last but is not watched, so the answer stays with the second
    // one.
    focus(unwatched, QEvent::FocusIn);
    EXPECT_EQ(tracker->lastFocused(), second);
    delete second;
    EXPECT_EQ(tracker->lastFocused(), nullptr) << "a deleted control is forgotten";
}

TEST(SelectionToModelListenerTest, storesTheFirstSelectedElementOrNullThenRunsTheFollowUp)
{
    QWidget window;
    ComboViewer viewer(&window);
    viewer.setContentProvider(std::make_shared<ArrayContentProvider>());
    viewer.setLabelProvider(std::make_shared<LabelProvider>());
    const auto alpha = std::make_shared<Named>(QStringLiteral("alpha"));
    const auto other = std::make_shared<Other>();
    viewer.setInput(ListInput::ofElements({ alpha, other }));

    // Begins with an element of its own, so that a stored null can be told from a model that was
    // never written.
    std::shared_ptr<Named> model = std::make_shared<Named>(QStringLiteral("start"));
    QStringList steps;
    SelectionToModelListener::of<Named>(
        &viewer,
        [&](const std::shared_ptr<Named> &element) {
            model = element;
            steps << QStringLiteral("store");
        },
        [&] { steps << QStringLiteral("then"); }, &window);

    viewer.setSelection({ alpha }, true);
    EXPECT_EQ(model, alpha);
    EXPECT_EQ(steps, (QStringList { "store", "then" }));
    viewer.setSelection({ other }, true);
    EXPECT_EQ(model, nullptr) << "an element of another type arrives as null";
    viewer.setSelection(ElementList {}, true);
    EXPECT_EQ(model, nullptr);
    // Three selections with two steps each: the store and the follow-up also run when the element
    // is null.
    EXPECT_EQ(steps.size(), 6);
}

TEST(ChoiceFieldSelectionListenerTest, mapsTheChosenLabelToItsValue)
{
    // Two rows share a label but differ in value, so the label alone cannot tell them apart and
    // the row index has to decide.
    const ChoiceFieldSelectionListener::Entries entries {
        { QStringLiteral("Metric"), QStringLiteral("metric") },
        { QStringLiteral("Imperial"), QStringLiteral("imperial") },
        { QStringLiteral("Imperial"), QStringLiteral("second") },
    };
    struct Case
    {
        int index;
        const char *label;
        const char *value;
    };
    // The index counts only when it lies inside the table. Row 7 of three is out of range, so the
    // label decides and "Metric" gives "metric".
    const Case cases[] = {
        { 1, "Imperial", "imperial" },
        { 2, "Imperial", "second" },      // a shared label: the chosen row holds
        { -1, "Imperial", "imperial" },   // no row: the first pair with the label
        { 0, "Unknown", "metric" },       // unknown label: the first pair
        { 7, "Metric", "metric" },        // a row past the table
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChoiceFieldSelectionListener::valueOf(
                      entries, c.index, QString::fromLatin1(c.label)),
            QString::fromLatin1(c.value))
            << c.index << ' ' << c.label;
    EXPECT_EQ(ChoiceFieldSelectionListener::valueOf({}, 0, QStringLiteral("Metric")), QString())
        << "an empty table gives no value";
}

TEST(ChoiceFieldSelectionListenerTest, aChoiceReportsTheOldAndTheNewValueOnce)
{
    QWidget page;
    auto *grid = new QGridLayout(&page);
    ComboFieldEditor editor(QStringLiteral("unit"), QStringLiteral("Unit"),
        { { QStringLiteral("Metric"), QStringLiteral("metric") },
            { QStringLiteral("Imperial"), QStringLiteral("imperial") } });
    editor.fillIntoGrid(&page, grid, 0, 2);
    QSignalSpy changes(&editor, &FieldEditor::valueChanged);

    editor.getComboBox()->setCurrentIndex(1);
    ASSERT_EQ(changes.count(), 1);
    // Nothing was loaded or chosen before, so the old value reads as an empty string. The signal
    // carries the old value first and the new one second.
    EXPECT_EQ(changes.at(0).at(0).toString(), QString());
    EXPECT_EQ(changes.at(0).at(1).toString(), QStringLiteral("imperial"));
    EXPECT_EQ(editor.value().toString(), QStringLiteral("imperial"));

    editor.setEntries({});
    EXPECT_EQ(editor.value().toString(), QString()) << "no entries, no value";
}

} // namespace
} // namespace quillmere::platform
