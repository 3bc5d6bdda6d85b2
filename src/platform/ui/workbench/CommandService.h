#pragma once

#include "platform/ui/workbench/EvaluationContext.h"
#include "platform/ui/workbench/ListenerList.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace quillmere::platform {

class AbstractHandler;
class WorkbenchPart;

// One string parameter of a command. When acceptedValues is not empty, a run
// with any other value is refused.
struct CommandParameter
{
    QString id;
    QStringList acceptedValues;
};

struct CommandDefinition
{
    QString id;
    QString name;
    std::vector<CommandParameter> parameters;
};

// A condition on the evaluation context, such as "a text field has selected text".
using Expression = std::function<bool(const EvaluationContext &)>;

// The commands of the workbench and the handlers activated for them. A handler
// activated for a part serves the command while that part is active and wins
// over handlers activated for the whole workbench; among those the latest wins.
class CommandService : public QObject
{
    Q_OBJECT

public:
    CommandService();
    ~CommandService() override;

    void defineCommand(CommandDefinition definition);
    const CommandDefinition *getCommand(const QString &commandId) const;

    // The handler serves the command while the registration lives. enabledWhen,
    // when given, is checked before the handler's own isEnabled.
    [[nodiscard]] ListenerRegistration activateHandler(const QString &commandId,
        std::shared_ptr<AbstractHandler> handler, Expression enabledWhen = {},
        const WorkbenchPart *part = nullptr);

    // The handler that would run the command in this context, or null.
    AbstractHandler *getActiveHandler(
        const QString &commandId, const EvaluationContext &context) const;
    bool isEnabled(const QString &commandId, const EvaluationContext &context) const;
    // Whether the command is defined and declares every parameter given, each
    // with a value it accepts: what executeCommand checks before it runs anything.
    bool accepts(const QString &commandId, const QHash<QString, QString> &parameters) const;

    // Runs the command in the context. Returns true when a handler ran to the
    // end; an unknown command, an undeclared parameter, a value the command
    // does not accept, or no enabled handler runs nothing. A handler's exception
    // is logged and shown.
    bool executeCommand(const QString &commandId, const QHash<QString, QString> &parameters,
        const EvaluationContext &context);

signals:
    void handlersChanged();

private:
    struct Activation;

    const Activation *findActivation(
        const QString &commandId, const EvaluationContext &context) const;
    bool parametersAccepted(
        const CommandDefinition &command, const QHash<QString, QString> &parameters) const;

    QHash<QString, CommandDefinition> m_commands;
    std::shared_ptr<std::vector<std::shared_ptr<Activation>>> m_activations;
};

} // namespace quillmere::platform
