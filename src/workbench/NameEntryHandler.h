#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

#include <QString>

namespace quillmere {

// Switches to another database by name. The user enters the name; blanks
// inside it become hyphens, and a name with any character other than an ASCII
// letter, a digit or the hyphen is refused (names become paths). The current
// name changes nothing. Otherwise the open editors close (a dirty editor asks
// to be saved, and cancelling keeps the current database), the activator opens
// or creates the named database, and one TOPIC_MODEL_RELOAD event, delivered
// before this returns, has every view read the new registry. A database that
// cannot be opened is reported with the reason; the current one stays.
class NameEntryHandler : public platform::AbstractHandler
{
public:
    void execute(const platform::ExecutionEvent &event) override;

    // The entered name as it is stored: blanks replaced by hyphens.
    static QString normalizedName(const QString &entered);
    static bool isAllowedName(const QString &name);
};

} // namespace quillmere
