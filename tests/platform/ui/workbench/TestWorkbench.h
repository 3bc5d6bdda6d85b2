/*
 * Provides the small application that the workbench tests run: views, an editor, a perspective and
 * advisors, together with a fixture that starts and tears down a workbench around them. The
 * workbench advisor registers the parts and creates the window advisor, which creates the action
 * bar advisor. All three write to one shared hook log and read their switches from it, so a test
 * steers and observes them through the fixture's log. Dialogs go to a scripted service that is
 * installed before a workbench starts and removed after it is gone.
 */
#pragma once

#include "platform/base/EditorInput.h"
#include "platform/base/Errors.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "platform/ui/workbench/ActionBarAdvisor.h"
#include "platform/ui/workbench/ActionFactory.h"
#include "platform/ui/workbench/EditorPart.h"
#include "platform/ui/workbench/IPerspectiveFactory.h"
#include "platform/ui/workbench/PageLayout.h"
#include "platform/ui/workbench/PartSite.h"
#include "platform/ui/workbench/SimpleSelectionProvider.h"
#include "platform/ui/workbench/StructuredSelection.h"
#include "platform/ui/workbench/ViewPart.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchAdvisor.h"
#include "platform/ui/workbench/WorkbenchConfigurer.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "platform/ui/workbench/WorkbenchWindowAdvisor.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace quillmere::platform::test {

inline const QString VIEW_A = QStringLiteral("test.viewA");
inline const QString VIEW_B = QStringLiteral("test.viewB");
inline const QString VIEW_C = QStringLiteral("test.viewC");
inline const QString EDITOR = QStringLiteral("test.editor");
inline const QString BROKEN_EDITOR = QStringLiteral("test.brokenEditor");
inline const QString PERSPECTIVE = QStringLiteral("test.perspective");

// An element with a key; equal keys are equal elements.
class Element : public Object
{
public:
    explicit Element(QString key)
        : key(std::move(key))
    { }
    // The dynamic_cast gives null for a null pointer and for an object of another type, so both
    // compare as unequal.
    bool equals(const Object *other) const override
    {
        auto *element = dynamic_cast<const Element *>(other);
        return element && element->key == key;
    }
    // Uses the same key as equals, so equal elements have equal hash codes. A field added to one
    // of the two must be weighed for the other.
    std::size_t hashCode() const override { return qHash(key); }
    QString key;
};

// An editor input known by its key alone. Two separate objects with the same key are equal, which
// lets the page find an editor that is already open.
class TestInput : public EditorInput
{
public:
    explicit TestInput(QString key)
        : key(std::move(key))
    { }
    QString getName() const override { return key; }
    // Differs from the name, so a test can tell a tab's tool tip from its text: the key "one"
    // gives "tip one".
    QString getToolTipText() const override { return QStringLiteral("tip ") + key; }
    bool equals(const Object *other) const override
    {
        auto *input = dynamic_cast<const TestInput *>(other);
        return input && input->key == key;
    }
    std::size_t hashCode() const override { return qHash(key); }
    QString key;
};

// A view with a text field and a selection provider that tests drive directly.
class TestView : public ViewPart
{
public:
    void createPartControl(QWidget *parent) override
    {
        // The parent must already have a layout, because the field is added to it without a check.
        field = new QLineEdit(parent);
        field->setObjectName(QStringLiteral("field"));
        parent->layout()->addWidget(field);
        // The site gets the address of a member, so the provider lives exactly as long as the
        // view.
        getSite()->setSelectionProvider(&provider);
    }
    // Makes a new element each time. Selecting "one" twice gives two objects that are equal by key
    // but are not the same pointer.
    void select(const QString &key)
    {
        provider.setSelection(
            std::make_shared<StructuredSelection>(std::make_shared<Element>(key)));
    }
    SimpleSelectionProvider provider;
    QLineEdit *field = nullptr;
};

// An editor whose dirty state and save result are set by the test. It keeps no content of its own.
class TestEditor : public EditorPart
{
public:
    void createPartControl(QWidget *parent) override
    {
        field = new QLineEdit(parent);
        parent->layout()->addWidget(field);
    }
    bool isDirty() const override { return dirty; }
    // The value is stored before the change is fired, so a listener that asks isDirty gets the new
    // state. It also fires when the value stays the same.
    void setDirty(bool value)
    {
        dirty = value;
        firePropertyChange(PROP_DIRTY);
    }
    void doSave() override
    {
        // Counted before the possible failure, so saves is the number of attempts. After a failed
        // save the editor remains dirty, because setDirty(false) is not reached.
        ++saves;
        if (failSave)
            throw std::runtime_error("disk full");
        setDirty(false);
    }
    bool dirty = false;
    bool failSave = false;
    int saves = 0;
    QLineEdit *field = nullptr;
};

// An editor whose controls cannot be built.
class BrokenEditor : public EditorPart
{
public:
    void createPartControl(QWidget *parent) override
    {
        new QLineEdit(parent);
        throw std::runtime_error("no controls");
    }
};

// The layout of the test perspective: A with a placeholder for C left of the
// editor area, B below A.
class TestPerspective : public IPerspectiveFactory
{
public:
    void createInitialLayout(PageLayout &layout) override
    {
        layout.setEditorAreaVisible(true);
        // Takes the left 0.2 of the editor area, about 200 of the window's 1000. This folder has
        // to come first, since the next one refers to it by its name "left".
        FolderLayout &left = layout.createFolder(
            QStringLiteral("left"), PageLayout::LEFT, 0.2F, layout.getEditorArea());
        left.addView(VIEW_A);
        // Reserves a place for C without opening it. C appears in this folder when a test shows
        // it.
        left.addPlaceholder(VIEW_C);
        // The 0.6 is the share that stays with the upper folder: a column of 500 is split into 300
        // for A and 200 for B.
        FolderLayout &bottom = layout.createFolder(
            QStringLiteral("bottom"), PageLayout::BOTTOM, 0.6F, QStringLiteral("left"));
        bottom.addView(VIEW_B);
    }
};

// Records every advisor hook in the order the workbench calls them.
struct HookLog
{
    // Only ever appended to, also across restarts. A test that wants the hooks of one step clears
    // the list first.
    QStringList hooks;
    // The two refuse flags are read when their hook runs, so a test may change them while the
    // workbench is running.
    bool refuseShutdown = false;
    bool refuseShellClose = false;
    // Read only during initialize, so a change affects the next workbench, not the running one.
    bool saveAndRestore = false;
};

class TestActionBarAdvisor : public ActionBarAdvisor
{
public:
    TestActionBarAdvisor(ActionBarConfigurer *configurer, HookLog &log)
        : ActionBarAdvisor(configurer)
        , m_log(log)
    { }

protected:
    void makeActions(WorkbenchWindow *window) override
    {
        m_log.hooks << QStringLiteral("makeActions");
        // Tests look these actions up by command id through the advisor's getAction, so they have
        // to be registered here.
        for (auto action :
            { ActionFactory::Action::Cut, ActionFactory::Action::Copy, ActionFactory::Action::Paste,
                ActionFactory::Action::Save, ActionFactory::Action::SaveAll })
            registerAction(ActionFactory::create(action, window));
    }
    // Only logs the call; the menu bar gets no entries from this advisor.
    void fillMenuBar(QMenuBar *) override { m_log.hooks << QStringLiteral("fillMenuBar"); }

private:
    HookLog &m_log;
};

class TestWindowAdvisor : public WorkbenchWindowAdvisor
{
public:
    TestWindowAdvisor(WorkbenchWindowConfigurer *configurer, HookLog &log)
        : WorkbenchWindowAdvisor(configurer)
        , m_log(log)
    { }
    std::unique_ptr<ActionBarAdvisor> createActionBarAdvisor(
        ActionBarConfigurer *configurer) override
    {
        return std::make_unique<TestActionBarAdvisor>(configurer, m_log);
    }
    void preWindowOpen() override
    {
        m_log.hooks << QStringLiteral("preWindowOpen");
        // The layout tests calculate with this width, and the lifecycle test compares the size
        // exactly.
        getWindowConfigurer()->setInitialSize(QSize(1000, 700));
        // Needed by the perspective test, which looks for the perspective's action in this bar.
        getWindowConfigurer()->setShowPerspectiveBar(true);
    }
    void postWindowCreate() override { m_log.hooks << QStringLiteral("postWindowCreate"); }
    void postWindowOpen() override { m_log.hooks << QStringLiteral("postWindowOpen"); }
    // Logged before the answer is given, so a refused close appears in the log too.
    bool preWindowShellClose() override
    {
        m_log.hooks << QStringLiteral("preWindowShellClose");
        return !m_log.refuseShellClose;
    }
    void postWindowClose() override { m_log.hooks << QStringLiteral("postWindowClose"); }

private:
    HookLog &m_log;
};

// The first link of the advisor chain. It holds the log by reference and passes it on, so the log
// must outlive the workbench that owns this advisor.
class TestAdvisor : public WorkbenchAdvisor
{
public:
    explicit TestAdvisor(HookLog &log)
        : m_log(log)
    { }
    void initialize(WorkbenchConfigurer *configurer) override
    {
        m_log.hooks << QStringLiteral("initialize");
        configurer->setSaveAndRestore(m_log.saveAndRestore);
        Workbench *workbench = configurer->getWorkbench();
        // One factory serves all three ids. It makes a new TestView on each call, and the
        // fixture's view() relies on that type for its cast.
        auto view = [] { return std::make_unique<TestView>(); };
        workbench->getViewRegistry().registerView({ VIEW_A, QStringLiteral("View A"), {}, view });
        workbench->getViewRegistry().registerView({ VIEW_B, QStringLiteral("View B"), {}, view });
        workbench->getViewRegistry().registerView({ VIEW_C, QStringLiteral("View C"), {}, view });
        workbench->getEditorRegistry().registerEditor({ EDITOR, QStringLiteral("Editor"), {},
            [] { return std::make_unique<TestEditor>(); } });
        workbench->getPerspectiveRegistry().registerPerspective({ PERSPECTIVE,
            QStringLiteral("Test"), [] { return std::make_unique<TestPerspective>(); } });
    }
    void preStartup() override { m_log.hooks << QStringLiteral("preStartup"); }
    void postStartup() override { m_log.hooks << QStringLiteral("postStartup"); }
    bool preShutdown() override
    {
        m_log.hooks << QStringLiteral("preShutdown");
        return !m_log.refuseShutdown;
    }
    void postShutdown() override { m_log.hooks << QStringLiteral("postShutdown"); }
    std::unique_ptr<WorkbenchWindowAdvisor> createWorkbenchWindowAdvisor(
        WorkbenchWindowConfigurer *configurer) override
    {
        return std::make_unique<TestWindowAdvisor>(configurer, m_log);
    }
    // Must be an id registered in initialize, because the window opens with this perspective.
    QString getInitialWindowPerspectiveId() const override { return PERSPECTIVE; }

private:
    HookLog &m_log;
};

// A started test workbench in its own data directory, with a scripted dialog
// service, torn down at the end of the test.
class WorkbenchFixture : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so no workbench is started without a
    // data directory.
    void SetUp() override
    {
        dialogs = DialogServiceScripted::install();
        ASSERT_TRUE(dataDir.isValid());
    }

    void TearDown() override
    {
        // The order matters: the workbench goes first, then the objects whose deletion was put
        // off, and only then the dialog service, so a dialog raised on the way still meets the
        // scripted one.
        workbench.reset();
        flushDeletes();
        DialogService::setInstance(nullptr);
    }

    // Starts a new workbench; beforeStart may fill its tables first.
    void startWorkbench(const std::function<void(Workbench &)> &beforeStart = {})
    {
        // The old workbench is destroyed before the new one is built. Assigning the new one
        // directly would let both live at once, on the same data directory.
        workbench.reset();
        flushDeletes();
        workbench = std::make_unique<Workbench>(std::make_unique<TestAdvisor>(log), dataDir.path());
        // Runs between construction and start. The default argument is an empty function, and
        // calling that would throw.
        if (beforeStart)
            beforeStart(*workbench);
        workbench->start();
        // Makes the window the active one for Qt, since activation by the window system may come
        // late or not at all.
        window()->activateWindow();
        QApplication::setActiveWindow(window());
    }

    // Valid only after startWorkbench. page(), view() and openEditor() also need a window that is
    // still open, because they use the result without a check.
    WorkbenchWindow *window() const { return workbench->getActiveWorkbenchWindow(); }
    WorkbenchPage *page() const { return window()->getActivePage(); }
    // Returns null when the view is not open, as the cast leaves a null pointer null.
    TestView *view(const QString &id) const
    {
        return static_cast<TestView *>(page()->findView(id));
    }

    // Each call passes a new input. With a key that is already open, the page returns the existing
    // editor.
    TestEditor *openEditor(const QString &key)
    {
        return static_cast<TestEditor *>(
            page()->openEditor(std::make_shared<TestInput>(key), EDITOR));
    }

    // Carries out pending deleteLater calls. processEvents alone does not handle DeferredDelete
    // events posted at the same loop level, so they are sent explicitly; the second call handles
    // what remains in the queue.
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the directory and the log, to which the advisors
    // hold references, both outlive the workbench.
    QTemporaryDir dataDir;
    HookLog log;
    std::shared_ptr<DialogServiceScripted> dialogs;
    std::unique_ptr<Workbench> workbench;
};

} // namespace quillmere::platform::test
