/*
 * Shows the display options as radio groups and passes changed values on to the activator. A
 * single table, options(), supplies the keys, labels and choices from which createFieldEditors()
 * builds the editors. On OK the base class runs first, and then performOk() compares the stored
 * values of the leading options with what the activator last knew. The tables and the editor array
 * are linked by index alone, so their order matters.
 */
#include "workbench/DisplayOptionsPreferencePage.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "platform/base/PreferenceStore.h"

#include <QCoreApplication>

namespace quillmere {

namespace {

// What a watched option's value is to the activator: how it reads the last
// known value and how it takes (and announces) a new one.
struct Watched
{
    // The getter's result is absent while the activator knows no value.
    const std::optional<QString> &(AppActivator::*get)() const;
    void (AppActivator::*set)(const std::optional<QString> &);
};

// Entry i belongs to options()[i], because performOk() uses one index for both. Reordering one
// table without the other would hand a value to the wrong setter, for example a date pattern to
// the weight unit.
const std::array<Watched, DisplayOptionsPreferencePage::WATCHED_COUNT> WATCHED = { {
    { &AppActivator::getFirstPreferenceText, &AppActivator::setFirstPreferenceText },
    { &AppActivator::getSecondPreferenceText, &AppActivator::setSecondPreferenceText },
    { &AppActivator::getThirdPreferenceText, &AppActivator::setThirdPreferenceText },
    { &AppActivator::getDatePattern, &AppActivator::setDatePattern },
} };

} // namespace

const std::array<DisplayOptionsPreferencePage::Option, DisplayOptionsPreferencePage::OPTION_COUNT> &
DisplayOptionsPreferencePage::options()
{
    // QT_TRANSLATE_NOOP only marks a label for translation and leaves the literal as it is; tr()
    // translates it when the editors are built. The context given here must therefore stay equal
    // to the class name, which tr() uses for its lookup. The stored values are not translated, so
    // a saved choice does not depend on the language.
    static const std::array<Option, OPTION_COUNT> table = { {
        { AppActivator::PREF_FIRST_TEXT,
            QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Weights"),
            { { { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Kilograms and grams"),
                    AppActivator::UNIT_DEFAULT },
                { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Pounds, ounces and drams"),
                    AppActivator::UNIT_IMPERIAL } } } },
        { AppActivator::PREF_SECOND_TEXT,
            QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Lengths"),
            { { { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Centimetres"),
                    AppActivator::UNIT_DEFAULT },
                { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Inches"),
                    AppActivator::UNIT_IMPERIAL } } } },
        { AppActivator::PREF_THIRD_TEXT,
            QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Detail texts"),
            { { { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Standard"),
                    AppConstants::PREF_THIRD_DEFAULT },
                { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Compact"), "compact" } } } },
        { AppActivator::PREF_DATE_PATTERN,
            QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Dates"),
            { { { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Day.Month.Year (31.12.2026)"),
                    AppActivator::DATE_PATTERN_DEFAULT },
                { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Year-Month-Day (2026-12-31)"),
                    AppConstants::DATE_PATTERN_ALTERNATIVE } } } },
        { "temperatureUnit", QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Temperatures"),
            { { { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Celsius"), "celsius" },
                { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Fahrenheit"),
                    "fahrenheit" } } } },
        { "timeFormat", QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Times"),
            { { { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "24 hours"), "24" },
                { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "12 hours"), "12" } } } },
        { "listOrder", QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Lists"),
            { { { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "By name"), "name" },
                { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "By number"),
                    "number" } } } },
        { "emptyValues", QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Empty values"),
            { { { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Hidden"), "hidden" },
                { QT_TRANSLATE_NOOP("DisplayOptionsPreferencePage", "Shown"), "shown" } } } },
    } };
    return table;
}

DisplayOptionsPreferencePage::DisplayOptionsPreferencePage()
    : FieldEditorPreferencePage(GRID)
{
    // Without an activator the page sets no store here, and performOk() then has nothing to
    // announce.
    if (AppActivator *activator = AppActivator::getDefault())
        setPreferenceStore(&activator->getPreferenceStore());
    setDescription(tr("How weights, lengths, dates and other values are shown."));
}

platform::RadioGroupFieldEditor *DisplayOptionsPreferencePage::getEditor(int option) const
{
    // An index outside 0 to 7 gives null. So does a valid one before createFieldEditors() has run
    // or after the editor was deleted, because QPointer clears itself.
    if (option < 0 || option >= OPTION_COUNT)
        return nullptr;
    return m_editors[static_cast<std::size_t>(option)];
}

void DisplayOptionsPreferencePage::createFieldEditors()
{
    // Editors take the same index as their option, which getEditor() relies on.
    for (std::size_t i = 0; i < options().size(); ++i) {
        const Option &option = options()[i];
        platform::RadioGroupFieldEditor::Choices choices;
        // Translates what the user reads but keeps the stored value as it is, in the order of the
        // table.
        for (const Choice &choice : option.choices)
            choices.emplace_back(tr(choice.label), QString::fromLatin1(choice.value));
        // The QPointer only observes the editor and does not own it.
        m_editors[i] = new platform::RadioGroupFieldEditor(
            QString::fromLatin1(option.key), tr(option.label), 2, std::move(choices));
        addField(m_editors[i]);
    }
}

bool DisplayOptionsPreferencePage::performOk()
{
    // Must come before the loop below, which reads the choices back from the store and would
    // otherwise compare the old ones.
    const bool result = FieldEditorPreferencePage::performOk();
    AppActivator *activator = AppActivator::getDefault();
    platform::PreferenceStore *store = getPreferenceStore();
    // Without an activator or a store there is nothing to compare, and the base class's result
    // stands.
    if (!activator || !store)
        return result;
    // Covers only the first four options; the remaining ones are stored without an announcement.
    for (std::size_t i = 0; i < WATCHED.size(); ++i) {
        const QString current = store->getString(QString::fromLatin1(options()[i].key));
        const Watched &watched = WATCHED[i];
        // Calls the setter only on a difference. If the activator knows the metric unit and the
        // store now holds the imperial one, just the weight setter runs, and the other three stay
        // quiet. An absent known value differs from every text, even an empty one, so it leads to
        // a call.
        if ((activator->*watched.get)() != current)
            (activator->*watched.set)(current);
    }
    return result;
}

} // namespace quillmere
