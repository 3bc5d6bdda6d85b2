#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace quillmere {

// Compares the installed version, the text the database keeps, with the first
// line that the update address publishes. Equal versions are reported; a
// different one is offered for download, and the download address opens in
// the browser only when the user agrees and it is an http or https address.
// Both addresses are preferences of the activator's store, with defaults.
// An unreachable address, a timeout or an empty answer shows an error.
class UpdateCheckHandler : public platform::AbstractHandler
{
public:
    void execute(const platform::ExecutionEvent &event) override;

    // The first line the address answers, trimmed; nothing when it cannot be
    // read in time or the line is empty.
    static std::optional<QString> readPublishedVersion(const QUrl &address, int timeoutMs);
};

} // namespace quillmere
