#include "workbench/AppPreferenceInitializer.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "platform/base/PreferenceStore.h"
#include "workbench/DisplayOptionsPreferencePage.h"

namespace quillmere {

void AppPreferenceInitializer::initializeDefaultPreferences()
{
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return;
    platform::PreferenceStore &store = activator->getPreferenceStore();
    const auto setDefault = [&store](const char *key, const char *value) {
        store.setDefault(QLatin1String(key), QString::fromLatin1(value));
    };
    setDefault(AppActivator::PREF_FIRST_TEXT, AppActivator::UNIT_DEFAULT);
    setDefault(AppActivator::PREF_SECOND_TEXT, AppActivator::UNIT_DEFAULT);
    setDefault(AppActivator::PREF_THIRD_TEXT, AppConstants::PREF_THIRD_DEFAULT);
    setDefault(AppActivator::PREF_DATE_PATTERN, AppActivator::DATE_PATTERN_DEFAULT);
    setDefault(AppConstants::PREF_LAST_GROUP_ID, AppConstants::PREF_LAST_GROUP_ID_DEFAULT);
    for (const DisplayOptionsPreferencePage::Option &option : DisplayOptionsPreferencePage::options())
        setDefault(option.key, option.choices[0].value);
}

} // namespace quillmere
