#pragma once

#include "core/DateTimeFormat.h"

#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quillmere {

namespace platform {
class AdapterFactory;
class EventAdmin;
class PreferenceStore;
} // namespace platform

class ComboClearKeyListener;
class DataAccessHandle;
class ItemPositionSorter;
class RecordRegistry;
class SettingsFile;

// The program's start-up and shut-down, and the holder of what every part of
// the user interface shares: the database access, the record registry, the
// event service, the preferences with the date-time format, and the size of
// record pictures. UI code reaches it through getDefault(); widget-free code
// is handed what it uses.
//
// start() works out the directories, configures logging, reads the settings
// file, sets up the database (opening or creating it, upgrading an older one,
// and loading every record list into a new registry), reads the screen size
// and the preferences, and registers the tree nodes' adapter factories. A failure of any step is
// logged at fatal level and thrown: the caller shows it and stops, so the program never runs on an
// absent or half-filled registry. stop() shuts the database down cleanly.
//
// setUpDatabase() runs again when another database is chosen; it replaces the
// handle and the registry only when it succeeds, so holders fetch them again
// after it. Used on the UI thread only.
class AppActivator
{
public:
    // What the program hands over at start.
    struct StartContext
    {
        // The folder of the databases, the settings file, the preferences and the log.
        QString dataDirectory;
        // The folder of the logging configuration; empty: the executable's folder.
        QString installDirectory;
        // The primary screen's bounds; absent: asked of the running application.
        std::optional<QRect> screenBounds;
        // Off in tests, which keep their own logging.
        bool configureLogging = true;
        // Gives the preferences their defaults; runs once the store exists
        // and before start() reads it.
        std::function<void()> initializePreferences;
    };

    static constexpr const char *LOG_CONFIGURATION_FILE = "log4cxx.properties";
    static constexpr const char *LOG_FILE_NAME = "quillmere.log";
    static constexpr const char *PREFERENCES_FILE_NAME = "preferences.ini";
    // The preference keys of the four texts that start() reads.
    static constexpr const char *PREF_FIRST_TEXT = "weightUnit";
    static constexpr const char *PREF_SECOND_TEXT = "lengthUnit";
    static constexpr const char *PREF_THIRD_TEXT = "third";
    static constexpr const char *PREF_DATE_PATTERN = "datePattern";
    // What an empty unit preference means; the first two texts share it.
    static constexpr const char *UNIT_DEFAULT = "metric";
    // The other value of the two unit preferences.
    static constexpr const char *UNIT_IMPERIAL = "imperial";
    static constexpr const char *DATE_PATTERN_DEFAULT = "dd.MM.yyyy";
    // Appended to the date pattern for the shared date-time format.
    static constexpr const char *TIME_SUFFIX = " HH:mm";
    // The SQLite busy timeout of the connections, in milliseconds.
    static constexpr const char *BUSY_TIMEOUT_MS = "5000";

    struct PictureSize
    {
        int width;
        int height;
    };

    AppActivator();
    ~AppActivator();
    AppActivator(const AppActivator &) = delete;
    AppActivator &operator=(const AppActivator &) = delete;

    // The start-up above; the exception of the failing step passes on.
    void start(const StartContext &context);
    // Shuts the database down (failures are logged), releases the shared
    // images and clears the shared instance. Does nothing when not started.
    void stop();
    // Opens (creating or upgrading as needed) the named database and loads the
    // registry from it; remembers the name in the settings file when it is new.
    // A failure leaves the settings file, the current database and the
    // registry as they were.
    void setUpDatabase(const QString &databaseName);

    // The started activator, or null.
    static AppActivator *getDefault();

    std::shared_ptr<DataAccessHandle> getDataAccessHandle() const { return m_dataAccessHandle; }
    std::shared_ptr<RecordRegistry> getRecordRegistry() const { return m_recordRegistry; }
    const QString &getDataDirectory() const { return m_dataDirectory; }
    const QString &getInstallDirectory() const { return m_installDirectory; }
    // The database the last successful set-up opened.
    const QString &getDatabaseName() const { return m_databaseName; }
    // True once a set-up has created a new database in this run.
    bool isNewDatabase() const { return m_newDatabase; }

    const DateTimeFormat &getDateTimeFormat() const { return m_dateTimeFormat; }
    const std::optional<QString> &getDatePattern() const { return m_datePattern; }
    // A new pattern replaces the date part of the date-time format. An absent
    // pattern, one longer than DateTimeFormat::MAX_PATTERN_LENGTH, or one that
    // shows a date as an empty text, is refused with a warning and the
    // previous pattern stays. An accepted new pattern is announced,
    // synchronously, on AppConstants::TOPIC_DATE_PATTERN.
    void setDatePattern(const std::optional<QString> &pattern);

    const std::optional<QString> &getFirstPreferenceText() const { return m_firstPreferenceText; }
    // The last known values of the watched display preferences. A changed text
    // is announced, synchronously, on AppConstants::TOPIC_PREF_WEIGHT_UNIT,
    // TOPIC_PREF_LENGTH_UNIT or TOPIC_PREF_THIRD with the new text; an equal
    // one changes nothing and sends nothing. Views that show weights, lengths
    // or dates follow these topics.
    void setFirstPreferenceText(const std::optional<QString> &text);
    const std::optional<QString> &getSecondPreferenceText() const { return m_secondPreferenceText; }
    void setSecondPreferenceText(const std::optional<QString> &text);
    const std::optional<QString> &getThirdPreferenceText() const { return m_thirdPreferenceText; }
    void setThirdPreferenceText(const std::optional<QString> &text);

    int getPictureWidth() const { return m_pictureSize.width; }
    int getPictureHeight() const { return m_pictureSize.height; }
    // 399 x 266 from a width of 1900, 348 x 232 from 1280, else 300 x 200.
    static PictureSize pictureSizeFor(int screenWidth);

    platform::EventAdmin &getEventAdmin();
    // The program's preferences, in the data directory; present once started.
    platform::PreferenceStore &getPreferenceStore();

    // The key listener that lets Delete empty a combo box, shared by every form.
    ComboClearKeyListener &getComboClearKeyListener() const { return *m_comboClearKeyListener; }
    // The sorter that orders child-list rows by position, shared by every form.
    ItemPositionSorter &getItemPositionSorter() const { return *m_itemPositionSorter; }
    // The tree nodes' adapter factories, registered for ModelNode from the end of
    // start() to stop().
    const std::shared_ptr<platform::AdapterFactory> &getAdapterFactory() const
    {
        return m_adapterFactory;
    }
    const std::shared_ptr<platform::AdapterFactory> &getSecondaryAdapterFactory() const
    {
        return m_secondaryAdapterFactory;
    }

private:
    void readPreferences();
    void announcePreference(const char *topic, const std::optional<QString> &text);
    // Saves the name in the settings file; on failure the file and the
    // remembered name stay as they were.
    void rememberDatabaseName(const QString &databaseName);

    std::unique_ptr<ComboClearKeyListener> m_comboClearKeyListener;
    std::unique_ptr<ItemPositionSorter> m_itemPositionSorter;
    std::shared_ptr<platform::AdapterFactory> m_adapterFactory;
    std::shared_ptr<platform::AdapterFactory> m_secondaryAdapterFactory;
    QString m_dataDirectory;
    QString m_installDirectory;
    std::unique_ptr<SettingsFile> m_settingsFile;
    std::unique_ptr<platform::EventAdmin> m_eventAdmin;
    std::unique_ptr<platform::PreferenceStore> m_preferenceStore;
    std::shared_ptr<DataAccessHandle> m_dataAccessHandle;
    std::shared_ptr<RecordRegistry> m_recordRegistry;
    QString m_databaseName;
    QRect m_screenBounds;
    PictureSize m_pictureSize { 300, 200 };
    std::optional<QString> m_firstPreferenceText;
    std::optional<QString> m_secondPreferenceText;
    std::optional<QString> m_thirdPreferenceText;
    std::optional<QString> m_datePattern;
    DateTimeFormat m_dateTimeFormat;
    bool m_newDatabase = false;
    bool m_started = false;
};

} // namespace quillmere
