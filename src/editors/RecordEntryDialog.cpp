#include "editors/RecordEntryDialog.h"

#include "core/AppActivator.h"
#include "editors/ValueListKind.h"
#include "model/AppConstants.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogService.h"

#include <algorithm>

namespace quillmere {

RecordEntryDialog::RecordEntryDialog(QWidget *shell, std::type_index recordClass)
    : m_shell(shell)
    , m_recordClass(recordClass)
{ }

int RecordEntryDialog::open()
{
    m_result.reset();
    const ValueListKind *kind = ValueListKind::byClass(m_recordClass);
    AppActivator *activator = AppActivator::getDefault();
    if (!kind || !kind->rows || !activator)
        return platform::Dialog::CANCEL;
    const platform::ElementList rows = kind->rows(*activator->getRecordRegistry());
    const auto refusal = [kind, &rows](const QString &text) -> std::optional<QString> {
        const QString name = platform::JavaText::trim(text);
        if (name.isEmpty())
            return AppConstants::translated(AppConstants::VALUE_LIST_BLANK);
        if (name.size() > kind->maxLength)
            return AppConstants::translated(AppConstants::VALUE_LIST_TOO_LONG).arg(kind->maxLength);
        if (std::any_of(rows.begin(), rows.end(),
                [&](const platform::ObjectPtr &row) { return kind->name(row) == name; }))
            return AppConstants::translated(AppConstants::VALUE_LIST_DUPLICATE);
        return std::nullopt;
    };
    const QString title = AppConstants::translated(AppConstants::RECORD_ENTRY_TITLE)
                              .arg(AppConstants::translated(kind->title));
    const std::optional<QString> entered = platform::DialogService::instance().askText(m_shell,
        title, AppConstants::translated(AppConstants::RECORD_ENTRY_PROMPT).arg(kind->maxLength), {},
        refusal);
    if (!entered || refusal(*entered))
        return platform::Dialog::CANCEL;
    platform::ObjectPtr row = kind->makeRow(platform::JavaText::trim(*entered));
    if (!kind->store(m_shell, {}, { row }))
        return platform::Dialog::CANCEL;
    m_result = std::move(row);
    return platform::Dialog::OK;
}

} // namespace quillmere
