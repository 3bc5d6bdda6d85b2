#pragma once

#include "platform/ui/workbench/FieldEditorPreferencePage.h"
#include "platform/ui/workbench/RadioGroupFieldEditor.h"

#include <QPointer>

#include <array>
#include <optional>

namespace quillmere {

class AppActivator;

// The page of the display options: eight two-way choices, each a radio group
// stored under its own key. The first four are watched: on OK the page stores
// every choice and hands each watched value that differs from the one the
// activator last knew to the activator, which announces it (weights, lengths,
// the third text, the date pattern), so that open views switch at once. An
// unchanged page announces nothing.
class DisplayOptionsPreferencePage : public platform::FieldEditorPreferencePage
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.preferences.display";
    static constexpr int OPTION_COUNT = 8;
    static constexpr int WATCHED_COUNT = 4;

    struct Choice
    {
        const char *label;
        const char *value;
    };
    // One option: its key, its label and its two choices, the first the default.
    struct Option
    {
        const char *key;
        const char *label;
        std::array<Choice, 2> choices;
    };

    // The options in their order on the page; the watched ones first.
    static const std::array<Option, OPTION_COUNT> &options();

    DisplayOptionsPreferencePage();

    bool performOk() override;

    // Present once the page was shown.
    platform::RadioGroupFieldEditor *getEditor(int option) const;

protected:
    void createFieldEditors() override;

private:
    std::array<QPointer<platform::RadioGroupFieldEditor>, OPTION_COUNT> m_editors;
};

} // namespace quillmere
