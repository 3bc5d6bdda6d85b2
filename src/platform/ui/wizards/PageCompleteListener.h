#pragma once

#include "platform/ui/wizards/OwnerForwardListener.h"

#include <QString>

namespace quillmere::platform {

// Runs a wizard page's completion rule whenever one of the page's text, combo
// or list fields changes; the rule stays the page's own and ends in its
// setPageComplete. The conditions the pages' rules are made of are here, so
// that every page reads a blank text and an unchosen list alike.
class PageCompleteListener : public OwnerForwardListener
{
    Q_OBJECT

public:
    enum class Condition {
        TextPresent,           // the text is not empty (blanks count as text)
        TrimmedTextPresent,    // the trimmed text is not empty
        TrimmedTextAndChoice,  // trimmed text present and the combo chosen
        TextAndTwoChoices,     // text present and both combos chosen
        TextAndChoice,         // text present and the combo chosen
    };

    PageCompleteListener(std::function<void()> rule, QObject *parent);

    // Whether the condition holds for the text and the combos' selection
    // indexes (-1: nothing chosen). A condition without a combo ignores them;
    // one with a combo needs its index at 0 or above.
    static bool holds(
        Condition condition, const QString &text, int firstChoice = -1, int secondChoice = -1);
};

} // namespace quillmere::platform
