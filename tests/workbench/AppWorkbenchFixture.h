/*
 * Runs the program's workbench inside a test and takes it down again. SetUp starts the activator
 * on a temporary directory but leaves the workbench unstarted; a test calls startWorkbench when
 * its data is ready. TearDown goes the opposite way, the workbench before the activator it was
 * started on, and takes the scripted dialogs out last.
 */
#pragma once

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "platform/ui/workbench/ViewPart.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "workbench/AppPreferenceInitializer.h"
#include "workbench/AppWorkbenchAdvisor.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quillmere::test {

// Stands in for a view the program does not have yet.
class StandInView : public platform::ViewPart
{
public:
    void createPartControl(QWidget *parent) override
    {
        parent->layout()->addWidget(new QLabel(parent));
    }
};

inline const char *const LAYOUT_VIEWS[]
    = { AppConstants::VIEW_RECORD_TREE, AppConstants::VIEW_YEAR_TREE, AppConstants::VIEW_GROUPED_A,
          AppConstants::VIEW_GROUPED_B, AppConstants::VIEW_SELECTION_TRACKING };

// The program's workbench, started with its own advisor on a started activator
// in a data directory of its own, with scripted dialogs. Views the program
// does not register yet are stood in for.
class AppWorkbenchFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataDir.isValid());
        dialogs = platform::DialogServiceScripted::install();
        AppActivator::StartContext context;
        context.dataDirectory = dataDir.path();
        context.screenBounds = QRect(0, 0, 1920, 1080);
        context.configureLogging = false;
        context.initializePreferences
            = [] { AppPreferenceInitializer().initializeDefaultPreferences(); };
        activator.start(context);
    }

    void TearDown() override
    {
        stopWorkbench();
        activator.stop();
        platform::DialogService::setInstance(nullptr);
    }

    void startWorkbench(const std::function<void(platform::Workbench &)> &beforeStart = {})
    {
        stopWorkbench();
        workbench = std::make_unique<platform::Workbench>(
            std::make_unique<AppWorkbenchAdvisor>(), dataDir.path());
        for (const char *id : LAYOUT_VIEWS)
            workbench->getViewRegistry().registerView({ QString::fromLatin1(id),
                QString::fromLatin1(id), {}, [] { return std::make_unique<StandInView>(); } });
        if (beforeStart)
            beforeStart(*workbench);
        workbench->start();
        QApplication::processEvents();
    }

    void stopWorkbench()
    {
        workbench.reset();
        // Widgets released with deleteLater wait for this event. processEvents does not deliver it
        // outside a running event loop, so without this line they would outlive the workbench.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Needs a started workbench: before startWorkbench and after stopWorkbench the pointer is
    // empty.
    platform::WorkbenchWindow *window() const { return workbench->getActiveWorkbenchWindow(); }
    platform::WorkbenchPage *page() const { return window()->getActivePage(); }

    QTemporaryDir dataDir;
    AppActivator activator;
    std::shared_ptr<platform::DialogServiceScripted> dialogs;
    std::unique_ptr<platform::Workbench> workbench;
};

} // namespace quillmere::test
