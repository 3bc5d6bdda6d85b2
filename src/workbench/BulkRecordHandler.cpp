#include "workbench/BulkRecordHandler.h"

#include "editors/LinkedValuesEditListener.h"
#include "editors/ValueListEditListener.h"
#include "editors/ValueListKind.h"
#include "model/AppConstants.h"
#include "platform/ui/workbench/ExecutionEvent.h"
#include "platform/ui/workbench/HandlerUtil.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

namespace quillmere {

QStringList BulkRecordHandler::listParameters()
{
    QStringList values;
    for (const ValueListKind &kind : ValueListKind::valueLists())
        values << QString::number(kind.code);
    values << QString::fromLatin1(AppConstants::LINKED_VALUES_PARAMETER);
    return values;
}

void BulkRecordHandler::execute(const platform::ExecutionEvent &event)
{
    const std::optional<QString> parameter
        = event.getParameter(QLatin1String(AppConstants::PARAMETER_VALUE_LIST));
    if (!parameter)
        return;
    QWidget *window = platform::HandlerUtil::getActiveWorkbenchWindow(event);
    if (*parameter == QLatin1String(AppConstants::LINKED_VALUES_PARAMETER)) {
        LinkedValuesEditListener::edit(window);
        return;
    }
    bool isNumber = false;
    const int code = parameter->toInt(&isNumber);
    if (const ValueListKind *kind = isNumber ? ValueListKind::byCode(code) : nullptr)
        ValueListEditListener::edit(window, *kind);
}

} // namespace quillmere
