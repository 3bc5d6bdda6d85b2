/*
 * Answers whether cut, copy or paste is enabled by reading the published edit state from the
 * evaluation context, not by asking the text field.
 */
#include "editors/EditCommandHandler.h"

#include "editors/EditStateSourceProvider.h"

namespace quillmere {

namespace {

bool variable(const platform::EvaluationContext &context, const char *name)
{
    // A variable without a value converts to an empty string and so counts as false.
    return EditStateSourceProvider::isTrue(context.variable(QString::fromLatin1(name)));
}

} // namespace

EditCommandHandler::EditCommandHandler(Operation operation)
    : TextEditHandler(operation)
    , m_operation(operation)
{ }

bool EditCommandHandler::isEnabled(const platform::EvaluationContext &context) const
{
    switch (m_operation) {
    case Operation::Cut:
    case Operation::Copy:
        return variable(context, EditStateSourceProvider::SELECTION);
    case Operation::Paste:
        return variable(context, EditStateSourceProvider::CLIPBOARD);
    // Other operations keep the base handler's own rule.
    default:
        return TextEditHandler::isEnabled(context);
    }
}

} // namespace quillmere
