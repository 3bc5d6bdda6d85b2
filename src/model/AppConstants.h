#pragma once

#include <QCoreApplication>
#include <QString>

namespace quillmere {

// The application's fixed texts, held in one place so that every page, dialog
// and handler uses the same wording and the same event names.
//
// Texts a user sees are marked with QT_TRANSLATE_NOOP in the "AppConstants"
// context and translated where they are shown, through translated(). Event
// topics and property keys are identifiers and are never translated.
class AppConstants
{
public:
    AppConstants() = delete;

    static constexpr const char *TRANSLATION_CONTEXT = "AppConstants";

    // A user text of this class in the current language.
    static QString translated(const char *text)
    {
        return QCoreApplication::translate(TRANSLATION_CONTEXT, text);
    }

    // A child-list page announces a change of one record's child list on this
    // prefix followed by "<ClassName>/<id>"; the properties say which list
    // changed and whether it was replaced as a whole.
    static constexpr const char *TOPIC_ITEMS_PREFIX = "com/brantisle/quillmere/items/";
    static constexpr const char *PROPERTY_ITEMS_KIND = "kind";
    static constexpr const char *PROPERTY_ITEMS_REPLACED = "replaced";

    // Changes of the watched display preferences; each event carries the new
    // text under PROPERTY_PREFERENCE_VALUE.
    static constexpr const char *TOPIC_PREF_WEIGHT_UNIT
        = "com/brantisle/quillmere/preferences/weightUnit";
    static constexpr const char *TOPIC_PREF_LENGTH_UNIT
        = "com/brantisle/quillmere/preferences/lengthUnit";
    static constexpr const char *TOPIC_PREF_THIRD = "com/brantisle/quillmere/preferences/third";
    static constexpr const char *TOPIC_DATE_PATTERN
        = "com/brantisle/quillmere/preferences/datePattern";
    static constexpr const char *PROPERTY_PREFERENCE_VALUE = "value";

    // The stored value of the third display preference when the preference
    // store holds none (or an empty text). A stored value, never shown.
    static constexpr const char *PREF_THIRD_DEFAULT = "standard";

    // Sent after another database was opened, so that every view reads the
    // registry afresh.
    static constexpr const char *TOPIC_MODEL_RELOAD = "com/brantisle/quillmere/model/reload";
};

} // namespace quillmere
