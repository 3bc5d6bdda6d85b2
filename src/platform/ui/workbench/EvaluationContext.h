#pragma once

#include "platform/ui/workbench/ISelection.h"

#include <QString>
#include <QVariant>
#include <QVariantHash>

namespace quillmere::platform {

class EditorPart;
class WorkbenchPart;
class WorkbenchWindow;

// The state a command runs in and is enabled by: the active window, part and
// editor, the window's current selection, and the variables that the source
// providers publish. Built fresh by the window for each evaluation.
struct EvaluationContext
{
    WorkbenchWindow *activeWindow = nullptr;
    WorkbenchPart *activePart = nullptr;
    EditorPart *activeEditor = nullptr;
    SelectionPtr selection;
    QVariantHash variables;

    // A source variable; an invalid QVariant when no provider publishes it.
    QVariant variable(const QString &name) const { return variables.value(name); }
};

} // namespace quillmere::platform
