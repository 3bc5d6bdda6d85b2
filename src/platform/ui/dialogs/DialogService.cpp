#include "platform/ui/dialogs/DialogService.h"

#include "platform/ui/dialogs/DialogServiceQt.h"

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

void DialogService::setInstance(std::shared_ptr<DialogService> service)
{
    installed() = std::move(service);
}

QWidget *DialogService::parentOrActive(QWidget *parent)
{
    if (parent)
        return parent->window();
    return QApplication::activeWindow();
}

} // namespace quillmere::platform
