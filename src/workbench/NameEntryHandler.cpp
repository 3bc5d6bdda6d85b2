#include "workbench/NameEntryHandler.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "platform/base/EventAdmin.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/workbench/HandlerUtil.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "workbench/EntryTitleAreaDialog.h"

#include <QDir>
#include <QPixmap>

#include <algorithm>
#include <exception>

namespace quillmere {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = platform::logger("quillmere.workbench.NameEntryHandler");
    return instance;
}

bool isAllowedCharacter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
}

} // namespace

QString NameEntryHandler::normalizedName(const QString &entered)
{
    QString name = entered;
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    return name;
}

bool NameEntryHandler::isAllowedName(const QString &name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), isAllowedCharacter);
}

void NameEntryHandler::execute(const platform::ExecutionEvent &event)
{
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return;
    platform::WorkbenchWindow *window = platform::HandlerUtil::getActiveWorkbenchWindow(event);
    const QString current = activator->getDatabaseName();
    const QPixmap image(
        QDir(activator->getDataDirectory())
            .filePath(current + QLatin1String(AppConstants::NAME_ENTRY_IMAGE_SUFFIX)));

    EntryTitleAreaDialog dialog(image, current, window);
    if (dialog.open() != platform::Dialog::OK)
        return;

    auto &dialogs = platform::DialogService::instance();
    const QString title = AppConstants::translated(AppConstants::NAME_ENTRY_TITLE);
    const QString name = normalizedName(dialog.getResult());
    if (!isAllowedName(name)) {
        dialogs.openError(
            window, title, AppConstants::translated(AppConstants::NAME_ENTRY_CHARACTER_ERROR));
        return;
    }
    if (name == current)
        return;

    if (window && window->getActivePage() && !window->getActivePage()->closeAllEditors(true))
        return;
    try {
        activator->setUpDatabase(name);
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(), "Switching to " << name.toStdString() << " failed: " << error.what());
        dialogs.openError(window, title,
            AppConstants::translated(AppConstants::NAME_ENTRY_SWITCH_FAILED)
                .arg(name, QString::fromUtf8(error.what())));
        return;
    }
    LOG4CXX_INFO(log(), "Switched to the database " << name.toStdString());
    activator->getEventAdmin().sendEvent(
        platform::Event { QString::fromLatin1(AppConstants::TOPIC_MODEL_RELOAD), {} });
}

} // namespace quillmere
