#pragma once

#include "platform/ui/workbench/EvaluationContext.h"

#include <QHash>
#include <QString>

#include <optional>

namespace quillmere::platform {

// One run of a command: its id, its string parameters and the context it runs in.
class ExecutionEvent
{
public:
    ExecutionEvent(QString commandId, QHash<QString, QString> parameters, EvaluationContext context)
        : m_commandId(std::move(commandId))
        , m_parameters(std::move(parameters))
        , m_context(std::move(context))
    { }

    const QString &getCommandId() const { return m_commandId; }
    // The parameter's value, or nothing when the command was run without it.
    std::optional<QString> getParameter(const QString &parameterId) const
    {
        const auto found = m_parameters.constFind(parameterId);
        if (found == m_parameters.constEnd())
            return std::nullopt;
        return *found;
    }
    const QHash<QString, QString> &getParameters() const { return m_parameters; }
    const EvaluationContext &getApplicationContext() const { return m_context; }

private:
    QString m_commandId;
    QHash<QString, QString> m_parameters;
    EvaluationContext m_context;
};

} // namespace quillmere::platform
