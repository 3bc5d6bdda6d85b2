/*
 * Hands the page's rule to the base class, which runs it on each watched change, and offers a
 * stateless test that such rules can call.
 */
#include "platform/ui/wizards/PageCompleteListener.h"

#include "platform/base/JavaText.h"

namespace quillmere::platform {

PageCompleteListener::PageCompleteListener(std::function<void()> rule, QObject *parent)
    : OwnerForwardListener(std::move(rule), parent)
{ }

bool PageCompleteListener::holds(
    Condition condition, const QString &text, int firstChoice, int secondChoice)
{
    const bool present = !text.isEmpty();
    const bool trimmedPresent = !JavaText::trim(text).isEmpty();
    switch (condition) {
    case Condition::TextPresent:
        return present;
    case Condition::TrimmedTextPresent:
        return trimmedPresent;
    case Condition::TrimmedTextAndChoice:
        // Index 0 is the first entry and counts as chosen; -1 does not.
        return trimmedPresent && firstChoice >= 0;
    case Condition::TextAndTwoChoices:
        return present && firstChoice >= 0 && secondChoice >= 0;
    case Condition::TextAndChoice:
        return present && firstChoice >= 0;
    }
    // Reached only by a value outside the enumeration, which never holds.
    return false;
}

} // namespace quillmere::platform
