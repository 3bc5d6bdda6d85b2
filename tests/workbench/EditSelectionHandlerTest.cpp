#include "workbench/EditSelectionHandler.h"
#include "model/AppConstants.h"
#include "model/CompositeRecordEditorInput.h"
#include "model/CompositeRecordNode.h"
#include "model/DetailProfileRecordEditorInput.h"
#include "model/DetailProfileRecordNode.h"
#include "model/EntryRecordEditorInput.h"
#include "model/EntryRecordNode.h"
#include "model/ItemListAEditorInput.h"
#include "model/ItemListANode.h"
#include "model/ItemListBEditorInput.h"
#include "model/ItemListBNode.h"
#include "model/LookupGroupNode.h"
#include "model/TextDetailsRecordEditorInput.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordEditorInput.h"
#include "model/TextProfileRecordNode.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "platform/ui/workbench/EditorPart.h"
#include "platform/ui/workbench/StructuredSelection.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchAdvisor.h"
#include "platform/ui/workbench/WorkbenchConfigurer.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "platform/ui/workbench/WorkbenchWindowAdvisor.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace quillmere::test {
namespace {

QString id(const char *text)
{
    return QString::fromLatin1(text);
}

// Stands in for a record editor; it remembers the id it was registered under.
class StandInEditor : public platform::EditorPart
{
public:
    explicit StandInEditor(QString editorId)
        : editorId(std::move(editorId))
    { }
    // Adds to the layout the parent already has, so the parent must come with one.
    void createPartControl(QWidget *parent) override
    {
        parent->layout()->addWidget(new QLineEdit(parent));
    }
    QString editorId;
};

// Fails while its controls are being built, which is after the handler has asked for the editor.
// The exception text has to reach the user in the error dialog.
class RefusingEditor : public platform::EditorPart
{
public:
    void createPartControl(QWidget *) override { throw std::runtime_error("the record is locked"); }
};

// The main test expects as many open editors at its end as there are ids here, so this list and
// kinds() have to grow together.
const char *const EDITOR_IDS[] = { AppConstants::EDITOR_COMPOSITE_RECORD,
    AppConstants::EDITOR_ENTRY_RECORD, AppConstants::EDITOR_DETAIL_PROFILE_RECORD,
    AppConstants::EDITOR_TEXT_DETAILS_RECORD, AppConstants::EDITOR_TEXT_PROFILE_RECORD,
    AppConstants::EDITOR_ITEM_LIST_A, AppConstants::EDITOR_ITEM_LIST_B };

class EditorsAdvisor : public platform::WorkbenchAdvisor
{
public:
    void initialize(platform::WorkbenchConfigurer *configurer) override
    {
        auto &editors = configurer->getWorkbench()->getEditorRegistry();
        for (const char *editorId : EDITOR_IDS) {
            const QString editor = id(editorId);
            editors.registerEditor(
                { editor, editor, {}, [editor]() -> std::unique_ptr<platform::EditorPart> {
                     // The flag is read when an editor is created, not when it is registered, so a
                     // test can still set it after the workbench has started.
                     if (editor == id(AppConstants::EDITOR_ITEM_LIST_B) && refuseItemListB)
                         return std::make_unique<RefusingEditor>();
                     return std::make_unique<StandInEditor>(editor);
                 } });
        }
    }
    std::unique_ptr<platform::WorkbenchWindowAdvisor> createWorkbenchWindowAdvisor(
        platform::WorkbenchWindowConfigurer *configurer) override
    {
        return std::make_unique<platform::WorkbenchWindowAdvisor>(configurer);
    }
    // No perspective is registered by this advisor, so there is none to name.
    QString getInitialWindowPerspectiveId() const override { return {}; }

    // Static because the workbench takes ownership of the advisor and the tests keep no pointer to
    // it. The value lasts from one test to the next, so SetUp resets it.
    static inline bool refuseItemListB = false;
};

// Builds a record in memory with an id and a name; nothing is stored. Entry records are built by
// hand in SetUp, as their label comes from a date and a related record.
template<typename T>
std::shared_ptr<T> named(int32_t recordId, const QString &name)
{
    auto record = std::make_shared<T>();
    record->setId(recordId);
    record->setName(name);
    return record;
}

// One row per kind: the node, the editor it opens and the checks on the input.
struct Kind
{
    const char *name;
    // A function rather than a finished node, so that each call gives a new node object. A test
    // can then select the same record again through a different node.
    std::function<platform::ObjectPtr()> node;
    const char *editorId;
    // Gives the record out of the editor input, or null if the input is of another kind's class.
    std::function<platform::ObjectPtr(const platform::EditorInput &)> recordOf;
    QString label;
};

// The cast is what tells the kinds apart: an input of the wrong class gives null here, and the
// test fails on it although an editor did open.
template<typename Input>
std::function<platform::ObjectPtr(const platform::EditorInput &)> recordOf()
{
    return [](const platform::EditorInput &input) -> platform::ObjectPtr {
        const auto *typed = dynamic_cast<const Input *>(&input);
        return typed ? typed->getRecord() : nullptr;
    };
}

class EditSelectionHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataDir.isValid());
        dialogs = platform::DialogServiceScripted::install();
        EditorsAdvisor::refuseItemListB = false;
        // The dialogs are installed before this, so that an error shown while the workbench starts
        // is recorded too.
        workbench = std::make_unique<platform::Workbench>(
            std::make_unique<EditorsAdvisor>(), dataDir.path());
        workbench->start();

        composite = named<CompositeRecord>(1, QStringLiteral("Anchor"));
        (*composites)[1] = composite;
        entry = std::make_shared<EntryRecord>();
        entry->setId(2);
        // The date and the related record make up the entry's label. With the pattern "yyyy-MM-dd"
        // used in kinds(), 9 March 2024 and "Anchor" give "2024-03-09 - Anchor"; the time of day
        // does not appear.
        entry->setFirstDate(QDateTime(QDate(2024, 3, 9), QTime(8, 0)));
        entry->setRelatedRecord(composite);
    }

    void TearDown() override
    {
        workbench.reset();
        // Delivers the pending deleteLater calls of the closed workbench, so no widget reaches
        // into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::DialogService::setInstance(nullptr);
    }

    // Takes the window's real context and replaces only the selection, so the handler finds the
    // window as it would in use. An empty list still makes a selection object, which is not the
    // same as a null selection.
    void run(std::vector<platform::ObjectPtr> elements)
    {
        platform::EvaluationContext context = window()->evaluationContext();
        context.selection = std::make_shared<platform::StructuredSelection>(std::move(elements));
        handler.execute(
            platform::ExecutionEvent(id(AppConstants::COMMAND_EDIT_SELECTION), {}, context));
    }

    bool enabledFor(std::vector<platform::ObjectPtr> elements) const
    {
        platform::EvaluationContext context = window()->evaluationContext();
        context.selection = std::make_shared<platform::StructuredSelection>(std::move(elements));
        return handler.isEnabled(context);
    }

    // Tests pick rows by position, 0 for the composite, 3 for the text details and 6 for item list
    // B, so a new row belongs at the end. The first two rows use the fixture's own records and
    // must not outlive it; the others make a new record with a fixed id on each call.
    std::vector<Kind> kinds()
    {
        return {
            { "composite",
                [this] { return std::make_shared<CompositeRecordNode>(nullptr, composite); },
                AppConstants::EDITOR_COMPOSITE_RECORD, recordOf<CompositeRecordEditorInput>(),
                QStringLiteral("Anchor") },
            { "entry",
                [this] {
                    return std::make_shared<EntryRecordNode>(
                        nullptr, entry, QStringLiteral("yyyy-MM-dd"), composites);
                },
                AppConstants::EDITOR_ENTRY_RECORD, recordOf<EntryRecordEditorInput>(),
                QStringLiteral("2024-03-09 - Anchor") },
            { "detail profile",
                [] {
                    return std::make_shared<DetailProfileRecordNode>(
                        nullptr, named<DetailProfileRecord>(3, QStringLiteral("Profile")));
                },
                AppConstants::EDITOR_DETAIL_PROFILE_RECORD,
                recordOf<DetailProfileRecordEditorInput>(), QStringLiteral("Profile") },
            { "text details",
                [] {
                    return std::make_shared<TextDetailsRecordNode>(
                        nullptr, named<TextDetailsRecord>(4, QStringLiteral("Details")));
                },
                AppConstants::EDITOR_TEXT_DETAILS_RECORD, recordOf<TextDetailsRecordEditorInput>(),
                QStringLiteral("Details") },
            { "text profile",
                [] {
                    return std::make_shared<TextProfileRecordNode>(
                        nullptr, named<TextProfileRecord>(5, QStringLiteral("Texts")));
                },
                AppConstants::EDITOR_TEXT_PROFILE_RECORD, recordOf<TextProfileRecordEditorInput>(),
                QStringLiteral("Texts") },
            { "item list A",
                [] {
                    return std::make_shared<ItemListANode>(
                        nullptr, named<ItemListA>(6, QStringLiteral("List A")));
                },
                AppConstants::EDITOR_ITEM_LIST_A, recordOf<ItemListAEditorInput>(),
                QStringLiteral("List A") },
            { "item list B",
                [] {
                    return std::make_shared<ItemListBNode>(
                        nullptr, named<ItemListB>(7, QStringLiteral("List B")));
                },
                AppConstants::EDITOR_ITEM_LIST_B, recordOf<ItemListBEditorInput>(),
                QStringLiteral("List B") },
        };
    }

    platform::WorkbenchWindow *window() const { return workbench->getActiveWorkbenchWindow(); }
    platform::WorkbenchPage *page() const { return window()->getActivePage(); }
    StandInEditor *activeEditor() const
    {
        return dynamic_cast<StandInEditor *>(page()->getActiveEditor());
    }

    QTemporaryDir dataDir;
    std::shared_ptr<platform::DialogServiceScripted> dialogs;
    std::unique_ptr<platform::Workbench> workbench;
    EditSelectionHandler handler;
    std::shared_ptr<CompositeRecord> composite;
    // Held by the fixture because the entry node keeps only a weak reference to the map. Without
    // this owner the name of the related record could not be looked up for the label.
    std::shared_ptr<RecordIdMap<CompositeRecord>> composites
        = std::make_shared<RecordIdMap<CompositeRecord>>();
    std::shared_ptr<EntryRecord> entry;
};

// Nothing is closed between the rounds, so the open editors grow by one per kind, from 1 to 7.
TEST_F(EditSelectionHandlerTest, eachRecordNodeOpensItsEditorOnceNamedAfterTheNode)
{
    for (const Kind &kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const platform::ObjectPtr node = kind.node();
        EXPECT_TRUE(enabledFor({ node }));
        run({ node });
        StandInEditor *editor = activeEditor();
        // Stops here on null, because the lines below use the editor.
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->editorId, id(kind.editorId));
        const platform::EditorInput &input = *editor->getEditorInput();
        EXPECT_EQ(input.getName(), kind.label);
        EXPECT_EQ(input.getToolTipText(), kind.label);
        const platform::ObjectPtr opened = kind.recordOf(input);
        ASSERT_NE(opened, nullptr) << "the kind's own input";

        // The same node again activates the editor that is open on its record.
        const std::size_t open = page()->getEditors().size();
        // This is a new node, and for five of the kinds also a new record object with the same id.
        // Finding the open editor therefore has to go by what the record is, not by which object
        // holds it.
        run({ kind.node() });
        EXPECT_EQ(activeEditor(), editor);
        EXPECT_EQ(page()->getEditors().size(), open);
    }
    EXPECT_EQ(page()->getEditors().size(), std::size(EDITOR_IDS));
    // No dialog at all also means that no open failed with an error along the way.
    EXPECT_EQ(dialogs->calls().size(), 0U);
}

// The row order is reversed on purpose: text details come first in the selection though the
// composite comes first in kinds(), so the selection's own order has to decide.
TEST_F(EditSelectionHandlerTest, ofTwoSelectedNodesOnlyTheFirstOpens)
{
    const auto all = kinds();
    run({ all[3].node(), all[0].node() });
    ASSERT_EQ(page()->getEditors().size(), 1U);
    EXPECT_EQ(activeEditor()->editorId, id(AppConstants::EDITOR_TEXT_DETAILS_RECORD));
}

TEST_F(EditSelectionHandlerTest, aGroupNodeAPlainObjectOrNothingSelectedOpensNothingAndDisables)
{
    auto group = std::make_shared<LookupGroup>();
    group->setId(1);
    // The third selection holds a record node behind a group node. It stays disabled all the same,
    // since the first element decides; the handler does not search on for one it could open.
    const std::vector<std::vector<platform::ObjectPtr>> selections = {
        { std::make_shared<LookupGroupNode>(nullptr, group) },
        { std::make_shared<platform::Object>() },
        { std::make_shared<LookupGroupNode>(nullptr, group), kinds()[0].node() },
        {},
    };
    for (const auto &selection : selections) {
        EXPECT_FALSE(enabledFor(selection));
        run(selection);
    }
    platform::EvaluationContext unstructured = window()->evaluationContext();
    // No selection object at all, unlike the empty list above. Both isEnabled and execute have to
    // cope with it.
    unstructured.selection = nullptr;
    EXPECT_FALSE(handler.isEnabled(unstructured));
    handler.execute(
        platform::ExecutionEvent(id(AppConstants::COMMAND_EDIT_SELECTION), {}, unstructured));
    EXPECT_TRUE(page()->getEditors().empty());
    EXPECT_EQ(dialogs->calls().size(), 0U);
}

TEST_F(EditSelectionHandlerTest, anEditorThatCannotOpenIsShownAndTheCommandEndsNormally)
{
    // Set after the workbench has started, in time for the factory that runs inside execute.
    EditorsAdvisor::refuseItemListB = true;
    run({ kinds()[6].node() });
    EXPECT_TRUE(page()->getEditors().empty());
    ASSERT_EQ(dialogs->count(platform::DialogServiceScripted::Kind::Error), 1);
    // The message has to name both the record, by its label, and the cause, by the exception's
    // text.
    EXPECT_TRUE(dialogs->calls()[0].message.contains(QStringLiteral("List B")));
    EXPECT_TRUE(dialogs->calls()[0].message.contains(QStringLiteral("the record is locked")));
}

} // namespace
} // namespace quillmere::test
