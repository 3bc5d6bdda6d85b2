#include "platform/ui/workbench/CommandService.h"

#include "platform/base/Logger.h"
#include "platform/ui/workbench/AbstractHandler.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <QPointer>

namespace quillmere::platform {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = logger("quillmere.platform.CommandService");
    return instance;
}

} // namespace

struct CommandService::Activation
{
    QString commandId;
    std::shared_ptr<AbstractHandler> handler;
    Expression enabledWhen;
    const WorkbenchPart *part;
};

CommandService::CommandService()
    : m_activations(std::make_shared<std::vector<std::shared_ptr<Activation>>>())
{ }

CommandService::~CommandService() = default;

void CommandService::defineCommand(CommandDefinition definition)
{
    const QString id = definition.id;
    m_commands.insert(id, std::move(definition));
}

const CommandDefinition *CommandService::getCommand(const QString &commandId) const
{
    const auto found = m_commands.constFind(commandId);
    return found == m_commands.constEnd() ? nullptr : &*found;
}

ListenerRegistration CommandService::activateHandler(const QString &commandId,
    std::shared_ptr<AbstractHandler> handler, Expression enabledWhen, const WorkbenchPart *part)
{
    auto activation = std::make_shared<Activation>(
        Activation { commandId, std::move(handler), std::move(enabledWhen), part });
    m_activations->push_back(activation);
    emit handlersChanged();
    std::weak_ptr<std::vector<std::shared_ptr<Activation>>> weakList = m_activations;
    std::weak_ptr<Activation> weakActivation = activation;
    QPointer<CommandService> self(this);
    return ListenerRegistration([weakList, weakActivation, self] {
        auto list = weakList.lock();
        auto activation = weakActivation.lock();
        if (!list || !activation)
            return;
        std::erase(*list, activation);
        if (self)
            emit self->handlersChanged();
    });
}

const CommandService::Activation *CommandService::findActivation(
    const QString &commandId, const EvaluationContext &context) const
{
    const Activation *global = nullptr;
    for (const auto &activation : *m_activations) {
        if (activation->commandId != commandId || !activation->handler->isHandled())
            continue;
        if (activation->part == nullptr)
            global = activation.get();
        else if (activation->part == context.activePart)
            return activation.get();
    }
    return global;
}

AbstractHandler *CommandService::getActiveHandler(
    const QString &commandId, const EvaluationContext &context) const
{
    const Activation *activation = findActivation(commandId, context);
    return activation ? activation->handler.get() : nullptr;
}

bool CommandService::isEnabled(const QString &commandId, const EvaluationContext &context) const
{
    const Activation *activation = findActivation(commandId, context);
    if (!activation)
        return false;
    bool enabled = false;
    SafeRunner::run("command enablement", [&] {
        enabled = (!activation->enabledWhen || activation->enabledWhen(context))
            && activation->handler->isEnabled(context);
    });
    return enabled;
}

bool CommandService::accepts(
    const QString &commandId, const QHash<QString, QString> &parameters) const
{
    const CommandDefinition *command = getCommand(commandId);
    return command && parametersAccepted(*command, parameters);
}

bool CommandService::parametersAccepted(
    const CommandDefinition &command, const QHash<QString, QString> &parameters) const
{
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it) {
        const auto declared = std::find_if(command.parameters.begin(), command.parameters.end(),
            [&](const CommandParameter &parameter) { return parameter.id == it.key(); });
        if (declared == command.parameters.end()) {
            LOG4CXX_WARN(log(),
                "command " << command.id.toStdString() << " has no parameter "
                           << it.key().toStdString());
            return false;
        }
        if (!declared->acceptedValues.isEmpty() && !declared->acceptedValues.contains(it.value())) {
            LOG4CXX_WARN(log(),
                "command " << command.id.toStdString() << " does not accept "
                           << it.key().toStdString() << "=" << it.value().toStdString());
            return false;
        }
    }
    return true;
}

bool CommandService::executeCommand(const QString &commandId,
    const QHash<QString, QString> &parameters, const EvaluationContext &context)
{
    const CommandDefinition *command = getCommand(commandId);
    if (!command) {
        LOG4CXX_WARN(log(), "unknown command " << commandId.toStdString());
        return false;
    }
    if (!parametersAccepted(*command, parameters))
        return false;
    if (!isEnabled(commandId, context)) {
        LOG4CXX_DEBUG(log(), "command " << commandId.toStdString() << " is not enabled");
        return false;
    }
    // Keep the handler alive even if running it deactivates it (closing its part).
    const std::shared_ptr<AbstractHandler> handler = findActivation(commandId, context)->handler;
    const ExecutionEvent event(commandId, parameters, context);
    return SafeRunner::run("command", [&] { handler->execute(event); });
}

} // namespace quillmere::platform
