/*
 * Sends real Qt focus, key and mouse events to two watched controls and one unwatched one, and
 * compares the log built by the watcher's handler with the expected order. The handler throws on
 * each key release, so the same run also shows that a failure becomes one error dialog and stops
 * neither the watcher nor the control.
 */
#include "platform/ui/workbench/ControlEventWatcher.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillmere::platform::test {

TEST(ControlEventWatcherTest, FocusKeysAndClicksOnEveryWatchedControlCallTheOneHandler)
{
    const auto dialogs = DialogServiceScripted::install();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *name = new QLineEdit(&window);
    auto *flag = new QCheckBox(QStringLiteral("Flag"), &window);
    auto *unwatched = new QLineEdit(&window);
    layout->addWidget(name);
    layout->addWidget(flag);
    layout->addWidget(unwatched);
    window.show();
    QApplication::setActiveWindow(&window);

    QStringList calls;
    auto *watcher = new ControlEventWatcher(
        [&](QWidget &control, QEvent::Type type) {
            const QString what = type == QEvent::FocusIn ? "in"
                : type == QEvent::FocusOut               ? "out"
                : type == QEvent::KeyRelease             ? "key"
                                                         : "mouse";
            calls << control.metaObject()->className() + QStringLiteral(" ") + what;
            if (type == QEvent::KeyRelease)
                throw std::runtime_error("the handler failed");
        },
        &window);
    watcher->watch(name);
    watcher->watch(flag);

    // Focus starts on the unwatched field, so the later setFocus on name is a real change and
    // gives a FocusIn. The clear drops whatever was logged until then.
    unwatched->setFocus();
    calls.clear();
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A);
    // The click also moves the focus, so "QLineEdit out" and "QCheckBox in" are logged before
    // "QCheckBox mouse".
    QTest::mouseClick(flag, Qt::LeftButton);
    unwatched->setFocus();
    QTest::keyClick(unwatched, Qt::Key_B);
    EXPECT_EQ(calls,
        QStringList({ "QLineEdit in", "QLineEdit key", "QLineEdit out", "QCheckBox in",
            "QCheckBox mouse", "QCheckBox out" }));
    EXPECT_EQ(dialogs->count(DialogServiceScripted::Kind::Error), 1)
        << "a failing handler is shown, and the watcher goes on";
    EXPECT_EQ(name->text(), "a") << "the control still gets the event";

    watcher->unwatch(name);
    calls.clear();
    // A handler still attached to name would log "QLineEdit key" here.
    QTest::keyClick(name, Qt::Key_C);
    EXPECT_TRUE(calls.isEmpty());
    DialogService::setInstance(nullptr);
}

} // namespace quillmere::platform::test
