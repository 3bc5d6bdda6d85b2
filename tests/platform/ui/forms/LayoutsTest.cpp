#include "SampleFormEditor.h"

#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/LayoutData.h"
#include "platform/ui/forms/TableWrapLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <set>

using namespace quillmere::platform;

namespace {

// A child with a fixed preferred size.
class Box : public QWidget
{
public:
    Box(QWidget *parent, QSize hint)
        : QWidget(parent)
        , m_hint(hint)
    { }
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return QSize(40, 20); }

private:
    QSize m_hint;
};

void layOut(QWidget &window, QSize size)
{
    window.resize(size);
    window.show();
    window.layout()->activate();
}

TEST(GridLayoutTest, GeometriesFollowTheDataAfterAResize)
{
    QWidget window;
    FormToolkit toolkit;
    auto *grid = new GridLayout(&window, 3);
    QLabel *nameLabel = toolkit.createLabel(&window, "Name:");
    GridData spanning(GridData::FILL_HORIZONTAL);
    spanning.horizontalSpan = 2;
    QLineEdit *name = toolkit.createText(&window, "", spanning);
    // An excluded control takes no cell.
    GridData excluded;
    excluded.exclude = true;
    toolkit.createLabel(&window, "not laid out", excluded);
    QLabel *kindLabel
        = toolkit.createLabel(&window, "Kind:", GridData(GridData::VERTICAL_ALIGN_BEGINNING));
    auto *kind = new QComboBox(&window);
    kind->addItems({ "Fruit", "Vegetable" });
    grid->addWidget(kind);
    GridData noteData(GridData::FILL_HORIZONTAL);
    noteData.heightHint = 80;
    QPlainTextEdit *note = toolkit.createMultiLineText(&window, "", noteData);
    layOut(window, QSize(600, 300));

    // Margins and spacings of 5; the first column as wide as its widest label.
    const int firstColumn = std::max(nameLabel->sizeHint().width(), kindLabel->sizeHint().width());
    EXPECT_EQ(nameLabel->x(), 5);
    EXPECT_EQ(kind->x(), 5 + firstColumn + 5);
    EXPECT_EQ(kind->width(), kind->sizeHint().width());
    // The spanning text covers the combo's column, the spacing and the
    // grabbing column, which takes all the width left over.
    EXPECT_EQ(name->x(), kind->x());
    EXPECT_EQ(name->width(), kind->width() + 5 + note->width());
    EXPECT_EQ(note->x() + note->width(), 600 - 5);
    EXPECT_EQ(note->x(), kind->x() + kind->width() + 5);
    // The height hint sets the row; a label aligned at the beginning sits at
    // its top, the combo in its middle.
    EXPECT_EQ(note->height(), 80);
    EXPECT_EQ(kindLabel->y(), note->y());
    EXPECT_EQ(kind->y(), note->y() + (80 - kind->height()) / 2);

    // Data given after creation takes effect: now the combo's column grabs too
    // and the spare width is shared, and the label is indented.
    setLayoutData(kind, GridData(GridData::FILL_HORIZONTAL));
    GridData indented(GridData::VERTICAL_ALIGN_BEGINNING);
    indented.horizontalIndent = 10;
    setLayoutData(kindLabel, indented);
    window.layout()->activate();
    EXPECT_GT(kind->width(), kind->sizeHint().width());
    EXPECT_NEAR(
        kind->width() - kind->sizeHint().width(), note->width() - note->sizeHint().width(), 1);
    EXPECT_EQ(note->x() + note->width(), 600 - 5);
    EXPECT_EQ(kindLabel->x(), 5 + 10);
}

TEST(GridLayoutTest, ShortWidthShrinksTheGrabbingColumnsOnlyToTheirMinimum)
{
    QWidget window;
    auto *grid = new GridLayout(&window, 2);
    auto *fixed = new Box(&window, QSize(200, 30));
    auto *grabbing = new Box(&window, QSize(300, 30));
    grid->addWidget(fixed);
    grid->addWidget(grabbing, GridData(GridData::FILL_HORIZONTAL));
    EXPECT_EQ(grid->sizeHint(), QSize(5 + 200 + 5 + 300 + 5, 5 + 30 + 5));
    // The grabbing column gives way down to its control's minimum (40), the
    // other one keeps its width.
    EXPECT_EQ(grid->minimumSize().width(), 5 + 200 + 5 + 40 + 5);
    layOut(window, QSize(400, 100));
    EXPECT_EQ(fixed->width(), 200);
    EXPECT_EQ(grabbing->width(), 400 - 5 - 200 - 5 - 5);
}

TEST(TableWrapLayoutTest, CellsSpansCapsAndDataGivenLater)
{
    QWidget window;
    FormToolkit toolkit;
    new TableWrapLayout(&window, 3);
    QLabel *titleLabel = toolkit.createLabel(&window, "Title:");
    // A cap on the width a control asks for does not squeeze it: it still
    // fills the grabbing columns.
    TableWrapData titleData(TableWrapData::FILL_GRAB);
    titleData.colspan = 2;
    titleData.maxWidth = 100;
    QLineEdit *title = toolkit.createText(&window, "", titleData);
    // Made with the default cell, then given a span of all three columns.
    QLabel *wide = toolkit.createLabel(&window, "A note that spans the table");
    QLabel *noteLabel = toolkit.createLabel(&window, "Note:");
    TableWrapData noteData(TableWrapData::FILL_GRAB, TableWrapData::FILL_GRAB);
    noteData.colspan = 2;
    noteData.heightHint = 120;
    noteData.indent = 3;
    QPlainTextEdit *note = toolkit.createMultiLineText(&window, "", noteData);
    TableWrapData span(TableWrapData::FILL);
    span.colspan = 3;
    setLayoutData(wide, span);
    layOut(window, QSize(500, 400));

    EXPECT_EQ(titleLabel->pos(), QPoint(5, 5));
    EXPECT_EQ(title->x() + title->width(), 500 - 5);
    EXPECT_GT(title->width(), 300);
    // The spanning label has a row of its own; the ones after it follow.
    EXPECT_EQ(wide->x(), 5);
    EXPECT_EQ(wide->width(), 500 - 10);
    EXPECT_GE(wide->y(), title->y() + title->height() + 5);
    EXPECT_EQ(noteLabel->y(), wide->y() + wide->height() + 5);
    // The grabbing row takes the spare height; the indent moves the note in.
    EXPECT_EQ(note->x(), title->x() + 3);
    EXPECT_EQ(note->y() + note->height(), 400 - 5);
    EXPECT_GT(note->height(), 120);
}

struct ColumnCase
{
    const char *name;
    int minColumns;
    int maxColumns;
    int children;
    int width;
    int expectedColumns;
};

class ColumnLayoutTest : public testing::TestWithParam<ColumnCase>
{
};

TEST_P(ColumnLayoutTest, ColumnsByWidthFillTheWholeWidth)
{
    const ColumnCase &c = GetParam();
    QWidget window;
    auto *layout = new ColumnLayout(&window);
    layout->setNumColumns(c.minColumns, c.maxColumns);
    layout->setColumnSpacing(10, 10);
    layout->setMargins(0, 10, 5, 10);
    std::vector<Box *> children;
    for (int i = 0; i < c.children; ++i) {
        children.push_back(new Box(&window, QSize(300, 100)));
        layout->addWidget(children.back());
    }
    layOut(window, QSize(c.width, 600));

    EXPECT_EQ(layout->numColumnsFor(c.width), c.expectedColumns);
    std::set<int> lefts;
    int right = 0;
    for (Box *child : children) {
        lefts.insert(child->x());
        right = std::max(right, child->x() + child->width());
    }
    EXPECT_EQ(static_cast<int>(lefts.size()), std::min(c.expectedColumns, c.children));
    EXPECT_EQ(*lefts.begin(), 10);
    // The last column ends at the right margin: no dead column after it.
    if (c.children >= c.expectedColumns) {
        EXPECT_EQ(right, c.width - 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, ColumnLayoutTest,
    testing::Values(ColumnCase { "oneToTwoNarrow", 1, 2, 3, 450, 1 },
        ColumnCase { "oneToTwoWide", 1, 2, 3, 900, 2 },
        ColumnCase { "twoWhateverTheWidth", 2, 2, 3, 400, 2 },
        ColumnCase { "noMoreColumnsThanChildren", 1, 3, 2, 2000, 2 },
        ColumnCase { "upToThree", 1, 3, 4, 2000, 3 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ColumnLayoutBalanceTest, EachChildGoesToTheShortestColumn)
{
    QWidget window;
    // Set to two columns after the constructor's one to three.
    auto *layout = new ColumnLayout(&window);
    layout->setNumColumns(2, 2);
    layout->setColumnSpacing(10, 10);
    layout->setMargins(0, 10, 5, 10);
    auto *tall = new Box(&window, QSize(300, 300));
    auto *second = new Box(&window, QSize(300, 100));
    auto *third = new Box(&window, QSize(300, 100));
    for (QWidget *child : { static_cast<QWidget *>(tall), static_cast<QWidget *>(second),
             static_cast<QWidget *>(third) })
        layout->addWidget(child);
    layOut(window, QSize(1000, 600));

    const int columnWidth = (1000 - 20 - 10) / 2;
    EXPECT_EQ(tall->geometry(), QRect(10, 0, columnWidth, 300));
    EXPECT_EQ(second->geometry(), QRect(10 + columnWidth + 10, 0, columnWidth, 100));
    EXPECT_EQ(third->geometry(), QRect(10 + columnWidth + 10, 110, columnWidth, 100));
    EXPECT_EQ(layout->heightForWidth(1000), 300 + 5);
}

QWidget *named(QWidget &root, const char *name)
{
    auto *found = root.findChild<QWidget *>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(SampleFormPageTest, TwoColumnBodyWithoutSqueezedFields)
{
    QWidget window;
    new QVBoxLayout(&window);
    sample::SampleFormEditor editor;
    editor.createPartControl(&window);
    layOut(window, QSize(1400, 900));

    QWidget *title = named(window, "titleText");
    QWidget *note = named(window, "noteText");
    QWidget *table = named(window, "itemsTable");
    QWidget *buttons = named(window, "itemButtons");
    QWidget *origin = named(window, "originText");
    QWidget *code = named(window, "codeText");
    QWidget *kind = named(window, "kindCombo");
    ASSERT_TRUE(title && note && table && buttons && origin && code && kind);
    for (QWidget *field : { title, note, table, origin, code, kind }) {
        EXPECT_TRUE(field->isVisible()) << field->objectName().toStdString();
        EXPECT_GE(field->width(), field->minimumSizeHint().width())
            << field->objectName().toStdString();
        EXPECT_GE(field->height(), field->minimumSizeHint().height())
            << field->objectName().toStdString();
    }
    const auto globalRect = [](QWidget *widget) {
        return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    };
    // Two columns over the whole width: the title section on the left, the
    // items on the right reaching the right margin.
    EXPECT_LT(globalRect(title).right(), 700);
    EXPECT_GT(globalRect(table).left(), 700);
    EXPECT_GT(globalRect(buttons).right(), 1300);
    EXPECT_GT(title->width(), 400);
    EXPECT_EQ(note->height(), 200);
    // The buttons stand right of the table, at its top.
    EXPECT_GE(globalRect(buttons).left(), globalRect(table).right());
    EXPECT_EQ(globalRect(buttons).top(), globalRect(table).top());
    // A label, its field and the next label share a row, each with its room.
    EXPECT_EQ(globalRect(origin).top(), globalRect(code).top());
    EXPECT_EQ(globalRect(kind).left(), globalRect(origin).left());
    EXPECT_EQ(globalRect(kind).right(), globalRect(code).right());
}

} // namespace
