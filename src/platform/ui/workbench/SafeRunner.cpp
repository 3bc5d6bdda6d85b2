#include "platform/ui/workbench/SafeRunner.h"

#include "platform/base/Errors.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"

#include <QCoreApplication>

#include <exception>

namespace quillmere::platform {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = logger("quillmere.platform.SafeRunner");
    return instance;
}

// An error raised while the error of an earlier one is on screen is only logged,
// so that a failing listener cannot stack message boxes without end.
int reportDepth = 0;

} // namespace

bool SafeRunner::run(const char *where, const std::function<void()> &code)
{
    try {
        code();
        return true;
    } catch (...) {
        report(where, currentExceptionText());
        return false;
    }
}

void SafeRunner::report(const char *where, const QString &message)
{
    LOG4CXX_ERROR(log(), where << ": " << message.toStdString());
    if (reportDepth > 0)
        return;
    ++reportDepth;
    try {
        DialogService::instance().openError(nullptr,
            QCoreApplication::translate("SafeRunner", "Error"),
            QCoreApplication::translate("SafeRunner", "The action failed:\n%1").arg(message));
    } catch (...) {
        LOG4CXX_ERROR(log(), "the error could not be shown");
    }
    --reportDepth;
}

QString SafeRunner::currentExceptionText()
{
    try {
        throw;
    } catch (const Error &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QCoreApplication::translate("SafeRunner", "Unknown error");
    }
}

} // namespace quillmere::platform
