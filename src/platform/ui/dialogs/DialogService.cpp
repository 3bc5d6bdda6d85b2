/*
 * Holds the one installed dialog service, creating the Qt one on first use, and builds the text
 * prompt from an InputDialog that goes through the virtual run().
 */
#include "platform/ui/dialogs/DialogService.h"

#include "platform/ui/dialogs/DialogServiceQt.h"
#include "platform/ui/dialogs/InputDialog.h"

#include <QApplication>
#include <QWidget>

namespace quillmere::platform {

namespace {

std::shared_ptr<DialogService> &installed()
{
    static std::shared_ptr<DialogService> service;
    return service;
}

} // namespace

DialogService &DialogService::instance()
{
    auto &service = installed();
    if (!service)
        service = std::make_shared<DialogServiceQt>();
    return *service;
}

// Dropping the old service here can destroy it, so a reference kept from instance() must not be
// used afterwards unless its shared_ptr is also held elsewhere.
void DialogService::setInstance(std::shared_ptr<DialogService> service)
{
    installed() = std::move(service);
}

std::optional<QString> DialogService::askText(QWidget *parent, const QString &title,
    const QString &message, const QString &initialValue, const TextValidator &validator)
{
    InputDialog dialog(parentOrActive(parent), title, message, initialValue, validator);
    if (run(dialog) != Dialog::OK)
        return std::nullopt;
    return dialog.getValue();
}

QWidget *DialogService::parentOrActive(QWidget *parent)
{
    if (parent)
        return parent->window();
    return QApplication::activeWindow();
}

} // namespace quillmere::platform
