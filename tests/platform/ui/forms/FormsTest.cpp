/*
 * Builds a small form editor and a master-details block out of the forms classes and follows an
 * edit or a selection through them. Typing marks a part dirty, the mark reaches the editor through
 * the page's managed form, and a save commits the part into the Draft before performSave stores
 * it. In the block, the viewer's selection goes through the managed form to the details part,
 * which picks a page by the element's type. Contents are created late, so pointers to parts,
 * labels and layouts are valid only once their page has been shown.
 */
#include "platform/ui/forms/DetailsPart.h"
#include "platform/ui/forms/FormEditor.h"
#include "platform/ui/forms/FormPage.h"
#include "platform/ui/forms/FormText.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/HyperlinkAdapter.h"
#include "platform/ui/forms/IDetailsPage.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/MasterDetailsBlock.h"
#include "platform/ui/forms/PageLinkListener.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/SectionPart.h"
#include "platform/ui/forms/TableWrapLayout.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/LabelProvider.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/workbench/StructuredSelection.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quillmere::platform;

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// QString, the global one, and not in the unnamed namespace below.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The model the test editor edits.
struct Draft
{
    QString name;
    // Written only by performSave, which lets a test tell a saved name from one that was merely
    // committed.
    QString stored;
};

// A section with one field; typing marks it dirty, commit writes the field.
class NamePart : public SectionPart
{
public:
    // Keeps a reference to the draft, which must therefore outlive the part.
    NamePart(QWidget *parent, FormToolkit &toolkit, Draft &draft)
        : SectionPart(parent, toolkit, Section::TITLE_BAR | Section::EXPANDED)
        , m_draft(draft)
    {
        getSection()->setText("Name");
        QWidget *client = toolkit.createComposite(getSection());
        new QVBoxLayout(client);
        field = toolkit.createText(client, draft.name);
        getSection()->setClient(client);
        // textEdited is emitted for the user's edits but not for setText, so filling the field
        // from code leaves the part clean. With the field as context the connection ends when the
        // field is deleted.
        QObject::connect(field, &QLineEdit::textEdited, field, [this]() { markDirty(); });
    }

    void commit(bool onSave) override
    {
        // The draft has to hold the new text once the commit is over, because performSave copies
        // it from there and not from the field.
        m_draft.name = field->text();
        SectionPart::commit(onSave);
    }

    // Like the pages' parts, reads the toolkit's colours when it goes.
    void dispose() override { getManagedForm()->getToolkit().getColors().getColor("border"); }

    QLineEdit *field;

private:
    Draft &m_draft;
};

class NamePage : public FormPage
{
public:
    NamePage(FormEditor *editor, Draft &draft)
        : FormPage(editor, "name", "Name")
        , m_draft(draft)
    { }

    // Null until createFormContent has run, so check isContentCreated() before using it.
    std::shared_ptr<NamePart> part;

protected:
    void createFormContent(ManagedForm *managedForm) override
    {
        managedForm->getForm()->setText("Draft");
        QWidget *body = managedForm->getForm()->getBody();
        new QVBoxLayout(body);
        part = std::make_shared<NamePart>(body, managedForm->getToolkit(), m_draft);
        // Adding the part ties it to the managed form. Its dispose() reaches the toolkit that way,
        // and commits reach the part without a call from this page.
        managedForm->addPart(part);
    }

private:
    Draft &m_draft;
};

// Holds nothing but a label. It is there to show that a page stays without widgets until it is
// turned to.
class LaterPage : public FormPage
{
public:
    using FormPage::FormPage;

protected:
    void createFormContent(ManagedForm *managedForm) override
    {
        QWidget *body = managedForm->getForm()->getBody();
        new QVBoxLayout(body);
        managedForm->getToolkit().createLabel(body, "later");
    }
};

class DraftEditor : public FormEditor
{
public:
    Draft draft;
    // Both page pointers are null until addPages runs, which the tests bring about by calling
    // createPartControl.
    NamePage *namePage = nullptr;
    LaterPage *laterPage = nullptr;
    bool failSave = false;

protected:
    void addPages() override
    {
        // The order sets the tab positions that the tests compare with: "name" is 0 and "later" is
        // 1.
        namePage = new NamePage(this, draft);
        laterPage = new LaterPage(this, "later", "Later");
        addPage(namePage);
        addPage(laterPage);
    }

    void performSave() override
    {
        // Throws before the draft is touched, so a failed save leaves the stored name as it was.
        if (failSave)
            throw std::runtime_error("locked");
        draft.stored = draft.name;
    }
};

// The first signal argument is the id of the changed property. Other properties are skipped, so
// their signals do not disturb the counts.
int dirtySignals(const QSignalSpy &spy)
{
    int count = 0;
    for (const auto &arguments : spy)
        count += arguments.at(0).toInt() == WorkbenchPart::PROP_DIRTY ? 1 : 0;
    return count;
}

TEST(FormEditorTest, TypingMarksDirtyThroughThePartAndSaveClearsIt)
{
    QWidget window;
    DraftEditor editor;
    editor.createPartControl(&window);
    QSignalSpy changed(&editor, &WorkbenchPart::propertyChanged);
    // The client made in the section sits once below its title bar.
    EXPECT_EQ(editor.namePage->part->getSection()->layout()->count(), 2);

    // The second page's widgets do not exist until it is shown.
    ASSERT_TRUE(editor.namePage->isContentCreated());
    EXPECT_FALSE(editor.laterPage->isContentCreated());
    EXPECT_EQ(editor.laterPage->getPartControl(), nullptr);
    EXPECT_EQ(editor.getPageTabs()->tabPosition(), QTabWidget::South);
    EXPECT_FALSE(editor.isDirty());

    // Real key events are needed here, since setText would not emit the textEdited signal that the
    // part listens to.
    QTest::keyClicks(editor.namePage->part->field, "Ada");
    EXPECT_TRUE(editor.isDirty());
    // Only a lower bound, as the number of announcements during the typing of three letters is
    // left open.
    EXPECT_GE(dirtySignals(changed), 1);

    // A failing save keeps the editor dirty with the edit.
    editor.failSave = true;
    EXPECT_THROW(editor.doSave(), std::runtime_error);
    EXPECT_TRUE(editor.isDirty());
    EXPECT_EQ(editor.namePage->part->field->text(), "Ada");

    editor.failSave = false;
    // Drops the signals of the typing and the failed save, so that the count below covers this
    // save alone.
    changed.clear();
    editor.doSave();
    EXPECT_FALSE(editor.isDirty());
    EXPECT_EQ(editor.draft.stored, "Ada");
    EXPECT_EQ(dirtySignals(changed), 1);

    // setDirty announces every time, also without a change.
    changed.clear();
    editor.setDirty(false);
    EXPECT_EQ(dirtySignals(changed), 1);

    EXPECT_EQ(editor.setActivePage("later"), editor.laterPage);
    EXPECT_TRUE(editor.laterPage->isContentCreated());
    EXPECT_EQ(editor.getPageTabs()->currentIndex(), 1);
    EXPECT_EQ(editor.getActivePageInstance(), editor.laterPage);
    EXPECT_EQ(editor.setActivePage("missing"), nullptr);
}

TEST(PageLinkListenerTest, TurnsToTheGivenPageOrElseToTheOneTheHrefNames)
{
    struct Case
    {
        const char *name;
        QString target;
        QString href;
        int shownPage;
    };
    // Every case starts on page 0, so 1 means that the listener turned the page and 0 that it
    // stayed. In the third case a given but unknown page does not fall back to the href, although
    // "later" exists.
    const Case cases[] = {
        { "given page, href ignored", "later", "name", 1 },
        { "no page given, href followed", {}, "later", 1 },
        { "unknown given page", "missing", "later", 0 },
        { "unknown href", {}, "missing", 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        DraftEditor editor;
        editor.createPartControl(&window);
        editor.setActivePage("name");
        PageLinkListener(&editor, c.target).linkActivated(HyperlinkEvent(nullptr, c.href, {}));
        EXPECT_EQ(editor.getPageTabs()->currentIndex(), c.shownPage);
    }
}

TEST(FormEditorTest, PagesGoBeforeTheToolkitWhenTheEditorIsDeletedWithoutDispose)
{
    QWidget window;
    // Held by pointer so that the editor can be deleted while the window still exists. No
    // expectation follows the deletion; the test passes if the teardown runs through.
    auto editor = std::make_unique<DraftEditor>();
    editor->createPartControl(&window);
    ASSERT_TRUE(editor->namePage->isContentCreated());
    // The part's dispose reads the toolkit while the page is deleted.
    editor.reset();
}

struct Item : Object
{
    explicit Item(QString name)
        : name(std::move(name))
    { }
    QString toString() const override { return name; }
    QString name;
};
// Adds nothing to Item. The type itself is what counts, as the block registers a details page for
// it.
struct Apple : Item
{
    using Item::Item;
};
struct Pear : Item
{
    using Item::Item;
};

// A details page that counts how it was used.
class CountingPage : public IDetailsPage
{
public:
    // Has to come before createContents, which takes the toolkit from the stored form.
    void initialize(ManagedForm *form) override { managedForm = form; }
    void createContents(QWidget *parent) override
    {
        ++created;
        layout = new TableWrapLayout(parent);
        // Without margins the label starts at (0, 0) of its holder, which the geometry check in
        // the test below depends on.
        layout->setMargins(0, 0, 0, 0);
        label = managedForm->getToolkit().createLabel(
            parent, QString(), TableWrapData(TableWrapData::FILL_GRAB));
    }
    void selectionChanged(IFormPart *, const SelectionPtr &selection) override
    {
        // Needs a structured selection with at least one element, since the result of the cast and
        // the first element are both dereferenced.
        auto structured = std::dynamic_pointer_cast<const StructuredSelection>(selection);
        label->setText(structured->getFirstElement()->toString());
    }
    void dispose() override { }
    bool isDirty() const override { return dirty; }
    void commit(bool) override
    {
        // Counts the call and clears the flag, so a test sees both that the page was committed and
        // how often.
        ++commits;
        dirty = false;
    }
    bool setFormInput(const ObjectPtr &) override { return false; }
    void setFocus() override { }
    bool isStale() const override { return false; }
    void refresh() override { }

    ManagedForm *managedForm = nullptr;
    TableWrapLayout *layout = nullptr;
    QLabel *label = nullptr;
    int created = 0;
    int commits = 0;
    bool dirty = false;
};

class FruitBlock : public MasterDetailsBlock
{
public:
    // Made together with the block and shared with the details part, so the tests can read the
    // counters even of a page that was never shown.
    std::shared_ptr<CountingPage> applePage = std::make_shared<CountingPage>();
    std::shared_ptr<CountingPage> pearPage = std::make_shared<CountingPage>();
    TableViewer *viewer = nullptr;

protected:
    void createMasterPart(ManagedForm *managedForm, QWidget *parent) override
    {
        auto part
            = std::make_shared<SectionPart>(parent, managedForm->getToolkit(), Section::TITLE_BAR);
        managedForm->addPart(part);
        viewer = new TableViewer(part->getSection());
        part->getSection()->setClient(viewer->getControl());
        viewer->setContentProvider(std::make_shared<ArrayContentProvider>());
        viewer->setLabelProvider(std::make_shared<LabelProvider>());
        // The registration is kept in a member so that it lasts as long as the block and not just
        // until this method returns.
        m_registration = viewer->addSelectionChangedListener(
            [managedForm, part](const SelectionChangedEvent &event) {
                // Names the part as the source and passes the selection on; the details part hears
                // of it through the managed form and is not known here.
                managedForm->fireSelectionChanged(part.get(), event.getSelection());
            });
    }

    void registerPages(DetailsPart *details) override
    {
        details->registerPage<Apple>(applePage);
        details->registerPage<Pear>(pearPage);
    }

private:
    ListenerRegistration m_registration;
};

TEST(MasterDetailsBlockTest, ShowsTheDetailsPageOfTheSelectedElementsType)
{
    QWidget window;
    new QVBoxLayout(&window);
    FormToolkit toolkit;
    ScrolledForm *form = toolkit.createScrolledForm(&window);
    ManagedForm managedForm(toolkit, form);
    FruitBlock block;
    block.createContent(&managedForm);
    auto apple = std::make_shared<Apple>("cox");
    auto pear = std::make_shared<Pear>("conference");
    block.viewer->setInput(ListInput::ofElements({ apple, pear }));
    DetailsPart *details = block.getDetailsPart();
    EXPECT_EQ(details->getCurrentPage(), nullptr);

    block.viewer->setSelection({ apple });
    EXPECT_EQ(details->getCurrentPage(), block.applePage.get());
    EXPECT_EQ(block.applePage->managedForm, &managedForm);
    EXPECT_EQ(block.applePage->label->text(), "cox");
    // Selecting an apple must not build the contents of the page for pears.
    EXPECT_EQ(block.pearPage->created, 0);

    // The page's holder takes the layout the page gives it, and is laid out by it.
    window.resize(800, 600);
    window.show();
    QWidget *holder = block.applePage->label->parentWidget();
    EXPECT_EQ(holder->layout(), block.applePage->layout);
    holder->layout()->activate();
    // If the holder were only as wide as the label's own hint, the next check could not tell a
    // stretched label from an unstretched one.
    ASSERT_GT(holder->width(), block.applePage->label->sizeHint().width());
    EXPECT_EQ(block.applePage->label->geometry(),
        QRect(0, 0, holder->width(), block.applePage->label->sizeHint().height()));

    // Switching away from a dirty page commits it first.
    block.applePage->dirty = true;
    block.viewer->setSelection({ pear });
    EXPECT_EQ(details->getCurrentPage(), block.pearPage.get());
    EXPECT_EQ(block.applePage->commits, 1);
    EXPECT_EQ(block.pearPage->label->text(), "conference");
    EXPECT_EQ(details->getControl()->currentWidget(), block.pearPage->label->parentWidget());

    block.viewer->setSelection({ apple });
    // Coming back to a page reuses its contents, so the count stays at 1 after the second
    // selection of the apple.
    EXPECT_EQ(block.applePage->created, 1);
    block.viewer->setSelection(ElementList {});
    EXPECT_EQ(details->getCurrentPage(), nullptr);
}

TEST(MasterDetailsBlockTest, SharesTheWidthByWeightWhateverTheSidesAskFor)
{
    QWidget window;
    new QVBoxLayout(&window);
    FormToolkit toolkit;
    ScrolledForm *form = toolkit.createScrolledForm(&window);
    ManagedForm managedForm(toolkit, form);
    FruitBlock block;
    block.createContent(&managedForm);
    auto apple = std::make_shared<Apple>("cox");
    block.viewer->setInput(ListInput::ofElements({ apple }));
    window.resize(800, 600);
    window.show();
    // Lets the sash form settle its first sizes while the details side is still empty. The page
    // that appears afterwards must not shift them.
    QApplication::processEvents();
    // The details page is made only now, after the first layout.
    block.viewer->setSelection({ apple });
    QApplication::processEvents();
    const QList<int> sizes = block.getSashForm()->sizes();
    ASSERT_EQ(sizes.size(), 2);
    const int total = sizes[0] + sizes[1];
    // Rules out that the halves match merely because the form stayed small; the window is 800
    // wide, and the rest leaves room for margins and the sash.
    EXPECT_GT(total, 700);
    EXPECT_NEAR(sizes[1], total / 2, 5);

    block.setWeights({ 1, 3 });
    QApplication::processEvents();
    const QList<int> weighted = block.getSashForm()->sizes();
    // Weights 1 and 3 give the details side three of four parts: of 780 pixels that would be 585,
    // with 5 pixels allowed for rounding.
    EXPECT_NEAR(weighted[1], 3 * (weighted[0] + weighted[1]) / 4, 5);
}

// Collects into lists instead of keeping the last value, so a link that was reported twice would
// show up as a second entry.
struct LinkRecorder : HyperlinkAdapter
{
    void linkActivated(const HyperlinkEvent &event) override
    {
        hrefs << event.getHref();
        labels << event.getLabel();
    }
    QStringList hrefs;
    QStringList labels;
};

TEST(FormWidgetsTest, SectionTwistieAndFormTextLinks)
{
    QWidget window;
    // Made without Section::EXPANDED, so it starts closed and the first click on the toggle opens
    // it.
    Section section(&window, Section::TITLE_BAR | Section::DESCRIPTION | Section::TWISTIE);
    auto *client = new QLabel("client");
    section.setClient(client);
    QSignalSpy expansion(&section, &Section::expansionStateChanged);
    EXPECT_FALSE(section.isExpanded());
    QTest::mouseClick(section.getToggle(), Qt::LeftButton);
    EXPECT_TRUE(section.isExpanded());
    EXPECT_FALSE(client->isHidden());
    ASSERT_EQ(expansion.count(), 1);
    EXPECT_TRUE(expansion.front().at(0).toBool());

    FormText text(&window);
    auto recorder = std::make_shared<LinkRecorder>();
    text.addHyperlinkListener(recorder);
    text.setText("<form><p>See <a href=\"items\">the items</a>.</p></form>", true, false);
    EXPECT_FALSE(text.text().contains("<form>"));
    // Only the href is given; the label that the listener receives has to come from the text of
    // the parsed link.
    text.activateLink("items");
    EXPECT_EQ(recorder->hrefs, QStringList { "items" });
    EXPECT_EQ(recorder->labels, QStringList { "the items" });
}

} // namespace
