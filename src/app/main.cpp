/*
 * Sets up the Qt application and its identity, reads the data directory from the command line and
 * passes it in a start context to AppApplication, whose result becomes the exit code.
 */
#include "core/SchemaVersionUpgrade.h"
#include "platform/base/DataDirectory.h"
#include "platform/ui/workbench/SignalShutdown.h"
#include "workbench/AppApplication.h"

#include <QApplication>

#include <cstdio>
#include <exception>

using namespace quillmere;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationVersion(
        QString::fromLatin1(SchemaVersionUpgrade::releaseVersion()));

    AppActivator::StartContext context;
    try {
        context.dataDirectory
            = platform::DataDirectory::fromArguments(QCoreApplication::arguments());
    } catch (const std::exception &error) {
        // Goes to stderr because AppActivator::start, which configures the log, has not run yet.
        std::fprintf(stderr, "Quillmere: %s\n", error.what());
        return 2;
    }
    // Named so that it lives until run() has returned.
    const platform::SignalShutdown signalShutdown;
    return AppApplication(AppApplication::RunEnd::EndProcess).run(context);
}
