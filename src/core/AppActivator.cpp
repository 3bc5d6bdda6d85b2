/*
 * Brings up and takes down what the program shares: directories, log, database with its loaded
 * registry, preferences and adapter factories. start() runs these steps in a fixed order and calls
 * stop() itself when one of them throws. setUpDatabase() builds the new handle and registry in
 * locals and puts them into the members only once everything has worked. The preference setters
 * keep a value in memory and tell listeners about a change through the event admin.
 */
#include "core/AppActivator.h"

#include "core/DataAccessHandle.h"
#include "core/DatabaseFileCheck.h"
#include "core/DatabaseName.h"
#include "core/NewDatabase.h"
#include "core/RecordRegistry.h"
#include "core/SchemaVersionUpgrade.h"
#include "core/SettingsFile.h"
#include "model/AppConstants.h"
#include "model/ModelNode.h"
#include "pages/ItemPositionSorter.h"
#include "pages/SharedTextTable.h"
#include "persistence/RegistryLoad.h"
#include "platform/base/AdapterManager.h"
#include "platform/base/DataDirectory.h"
#include "platform/base/Errors.h"
#include "platform/base/EventAdmin.h"
#include "platform/base/Logger.h"
#include "platform/base/Logging.h"
#include "platform/base/PreferenceStore.h"
#include "workbench/ComboClearKeyListener.h"
#include "workbench/NodeAdapterFactory.h"
#include "workbench/SecondaryNodeAdapterFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <sqlite3.h>

#include <exception>

namespace quillmere {

namespace {

// Not owned. Set by start(), and cleared by stop() or the destructor only while it still points to
// that same instance.
AppActivator *sharedInstance = nullptr;

const log4cxx::LoggerPtr &log()
{
    // A function-local static, so the logger is made at the first message and not while the
    // program's globals are initialized.
    static const auto logger = platform::logger("quillmere.AppActivator");
    return logger;
}

QString dateTimePattern(const QString &datePattern)
{
    return datePattern + QLatin1String(AppActivator::TIME_SUFFIX);
}

bool isReadOnly(const ResultRowReader &connection)
{
    // SQLite answers 1 for read-only, 0 for writable and -1 for an unknown database name. Only 1
    // counts here, and a connection without a native handle is not reported as read-only.
    sqlite3 *native = connection.nativeHandle();
    return native && sqlite3_db_readonly(native, "main") == 1;
}

} // namespace

// Makes only what needs no directory or database; the rest waits for start(). The date-time format
// already has the default pattern.
AppActivator::AppActivator()
    : m_comboClearKeyListener(std::make_unique<ComboClearKeyListener>())
    , m_itemPositionSorter(std::make_unique<ItemPositionSorter>())
    , m_dateTimeFormat(dateTimePattern(QLatin1String(DATE_PATTERN_DEFAULT)))
{ }

// Does not call stop(): shutting the database down and unregistering the factories has to happen
// before.
AppActivator::~AppActivator()
{
    if (sharedInstance == this)
        sharedInstance = nullptr;
}

AppActivator *AppActivator::getDefault()
{
    return sharedInstance;
}

void AppActivator::start(const StartContext &context)
{
    // Both are set before the first step that can fail, because stop() does nothing while
    // m_started is false and the handler below relies on it to clean up.
    sharedInstance = this;
    m_started = true;
    try {
        // Made absolute once, so that a later change of the working directory does not move the
        // data.
        m_dataDirectory = QDir::cleanPath(QFileInfo(context.dataDirectory).absoluteFilePath());
        m_installDirectory = context.installDirectory.isEmpty()
            ? QCoreApplication::applicationDirPath()
            : QDir::cleanPath(QFileInfo(context.installDirectory).absoluteFilePath());
        // The log file lies in this directory, so it has to exist before logging is configured.
        platform::DataDirectory::ensureExists(m_dataDirectory);
        if (context.configureLogging)
            platform::Logging::configure(
                QDir(m_installDirectory).filePath(QLatin1String(LOG_CONFIGURATION_FILE)),
                QDir(m_dataDirectory).filePath(QLatin1String(LOG_FILE_NAME)));
        LOG4CXX_DEBUG(log(), "Data directory " << m_dataDirectory.toStdString());
        LOG4CXX_DEBUG(log(), "Installation directory " << m_installDirectory.toStdString());
        LOG4CXX_INFO(log(), "Starting");

        // Has to exist before the set-up, which takes the database name from it and writes a
        // changed name back through it.
        m_settingsFile = std::make_unique<SettingsFile>(m_dataDirectory);
        setUpDatabase(m_settingsFile->getValue());

        // Bounds given by the caller win over the primary screen. With neither, m_screenBounds
        // keeps the value it had.
        if (context.screenBounds) {
            m_screenBounds = *context.screenBounds;
        } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            m_screenBounds = screen->geometry();
        }
        m_pictureSize = pictureSizeFor(m_screenBounds.width());

        m_preferenceStore = std::make_unique<platform::PreferenceStore>(
            QDir(m_dataDirectory).filePath(QLatin1String(PREFERENCES_FILE_NAME)));
        // Runs between making the store and reading it, so that anything the callback puts there
        // is seen by readPreferences().
        if (context.initializePreferences)
            context.initializePreferences();
        readPreferences();

        // Both factories are kept in members because stop() needs the same pointers to unregister
        // them.
        m_adapterFactory = std::make_shared<NodeAdapterFactory>();
        platform::AdapterManager::global().registerAdapters<ModelNode>(m_adapterFactory);
        m_secondaryAdapterFactory = std::make_shared<SecondaryNodeAdapterFactory>();
        platform::AdapterManager::global().registerAdapters<ModelNode>(m_secondaryAdapterFactory);
    } catch (const std::exception &error) {
        LOG4CXX_FATAL(log(), "Start-up failed: " << error.what());
        // Works on a half-started object: stop() skips a handle or factory that is still null.
        stop();
        throw;
    }
    LOG4CXX_INFO(log(), "Started");
}

void AppActivator::readPreferences()
{
    // An empty text counts as not set and gives way to the default.
    const auto read = [this](const char *key, const QString &defaultText) {
        const QString text = m_preferenceStore->getString(QLatin1String(key));
        return std::optional<QString>(text.isEmpty() ? defaultText : text);
    };
    // The three texts are assigned directly, without the setters, so reading them sends no events.
    m_firstPreferenceText = read(PREF_FIRST_TEXT, QLatin1String(UNIT_DEFAULT));
    m_secondPreferenceText = read(PREF_SECOND_TEXT, QLatin1String(UNIT_DEFAULT));
    m_thirdPreferenceText = read(PREF_THIRD_TEXT, QLatin1String(AppConstants::PREF_THIRD_DEFAULT));
    // An unusable stored pattern leaves the default in place.
    m_datePattern = QLatin1String(DATE_PATTERN_DEFAULT);
    // Reset together with the pattern, since setDatePattern() returns early when the stored
    // pattern equals the default and would leave an older format in place. A different, usable
    // pattern is taken over there and announced.
    m_dateTimeFormat = DateTimeFormat(dateTimePattern(*m_datePattern));
    setDatePattern(read(PREF_DATE_PATTERN, QLatin1String(DATE_PATTERN_DEFAULT)));
}

// Opens, creates or upgrades the named database and loads its registry. If a step throws, the
// handle, registry and name in use before stay in the members and the exception goes on to the
// caller.
void AppActivator::setUpDatabase(const QString &databaseName)
{
    LOG4CXX_INFO(log(), "Setting up the database " << databaseName.toStdString());
    std::shared_ptr<DataAccessHandle> handle;
    try {
        platform::DataDirectory::ensureExists(m_dataDirectory);
        const QString directory = DatabaseName::directory(m_dataDirectory, databaseName);
        const QString location = DatabaseName::location(m_dataDirectory, databaseName);
        const QString file = ResultRowReader::databaseFile(location);
        const bool exists = QFileInfo::exists(file);
        const ConnectionProperties properties {
            { QLatin1String(ResultRowReader::PROPERTY_USER), databaseName },
            { QLatin1String(ResultRowReader::PROPERTY_BUSY_TIMEOUT),
                QLatin1String(BUSY_TIMEOUT_MS) },
        };

        // Judged before anything opens the file for use, which would write to
        // it: a file that is refused stays as it was.
        const bool holdsData = exists
            && DatabaseFileCheck::inspect(file, databaseName)
                == DatabaseFileCheck::Content::ProgramDatabase;

        // The connection of an earlier set-up holds the lock of its database,
        // which may be this one; it is opened again on demand should this fail.
        if (m_dataAccessHandle)
            m_dataAccessHandle->openConnection()->closeConnection();

        // Records what this call adds to the disk, using the check made before opening. With the
        // folder present but no file, file is true and folder false; with an existing file both
        // are false.
        NewDatabase::Made made;
        made.file = !exists;
        made.folder = !exists && !QFileInfo(directory).isDir();
        if (made.folder && !QDir().mkpath(directory))
            throw platform::Error(
                QStringLiteral("Cannot create the database folder %1").arg(directory));
        // Opening refuses a file that is locked by a running instance.
        handle = std::make_shared<DataAccessHandle>(location, properties);
        // SQLite opens a file it may not write without a word; every save
        // would then fail.
        if (isReadOnly(*handle->openConnection()))
            throw platform::Error(
                QStringLiteral("The database file %1 is read-only. Quillmere needs to write to "
                               "it: make it writable, then start again.")
                    .arg(file));
        bool created = false;
        // True for a missing file and also for an existing one that inspect() did not find to be a
        // program database. In the second case made.file is false, which tells create() that the
        // file was already there.
        if (!holdsData) {
            LOG4CXX_INFO(log(), "Creating the database " << databaseName.toStdString());
            NewDatabase::create(*handle, made);
            created = true;
        } else {
            // Has to come before loadAll(), which reads the tables of the upgraded schema.
            SchemaVersionUpgrade().upgradeSchema(*handle->openConnection());
        }

        auto registry = std::make_shared<RecordRegistry>(getEventAdmin());
        const auto connection = handle->openConnection();
        RegistryLoad::loadAll(*connection, *registry);
        connection->commit();

        // Remembered only once the database is in use: a failed switch keeps
        // the next start on the database that works.
        rememberDatabaseName(databaseName);

        // Nothing from here on is expected to fail, so the members change together, after the last
        // step that can throw.
        m_dataAccessHandle = std::move(handle);
        m_recordRegistry = std::move(registry);
        m_databaseName = databaseName;
        // Stays true once set: after creating one database and then switching to an existing one,
        // it still reads true.
        m_newDatabase = m_newDatabase || created;
    } catch (const std::exception &error) {
        LOG4CXX_FATAL(log(),
            "Setting up the database " << databaseName.toStdString()
                                       << " failed: " << error.what());
        // Null if the failure came before the handle was made. Otherwise the connection is closed
        // to give up the lock, and an error in closing is only logged so that the first one is
        // rethrown.
        if (handle) {
            try {
                handle->openConnection()->closeConnection();
            } catch (const std::exception &closing) {
                LOG4CXX_WARN(log(), "Closing the failed database: " << closing.what());
            }
        }
        throw;
    }
    LOG4CXX_INFO(log(), "Database " << databaseName.toStdString() << " ready");
}

// Writes only a changed name. If saving fails, the old name is put back, so that the object does
// not hold a name that was never saved.
void AppActivator::rememberDatabaseName(const QString &databaseName)
{
    if (!m_settingsFile || m_settingsFile->getValue() == databaseName)
        return;
    const QString previous = m_settingsFile->getValue();
    m_settingsFile->setValue(databaseName);
    try {
        m_settingsFile->save();
    } catch (...) {
        m_settingsFile->setValue(previous);
        throw;
    }
}

// Does nothing unless started, so a second call, such as one after a failed start(), is harmless.
void AppActivator::stop()
{
    if (!m_started)
        return;
    // Runs to its end whatever fails on the way: it is the program's last step.
    const auto step = [](const char *what, const auto &work) {
        try {
            work();
        } catch (const std::exception &error) {
            LOG4CXX_ERROR(log(), what << " failed: " << error.what());
        } catch (...) {
            LOG4CXX_ERROR(log(), what << " failed");
        }
    };
    step("Logging the stop", [] { LOG4CXX_INFO(log(), "Stopping"); });
    if (m_dataAccessHandle)
        step("Shutting the database down",
            [this] { m_dataAccessHandle->openConnection()->shutdown(); });
    step("Unregistering the adapter factories", [this] {
        // The braced list compiles only while both members have the same type. Each pointer is
        // reset after unregistering, which needs it.
        for (auto *factory : { &m_adapterFactory, &m_secondaryAdapterFactory }) {
            if (*factory)
                platform::AdapterManager::global().unregisterAdapters(*factory);
            factory->reset();
        }
    });
    step("Releasing the shared images", [] { SharedTextTable::disposeImages(); });
    if (sharedInstance == this)
        sharedInstance = nullptr;
    m_started = false;
    step("Logging the stop", [] { LOG4CXX_INFO(log(), "Stopped"); });
}

// Picks one of three sizes, all 3:2, by lower bounds: 1920 gives 399 by 266, 1366 gives 348 by
// 232, and 1279 or less, zero included, gives 300 by 200.
AppActivator::PictureSize AppActivator::pictureSizeFor(int screenWidth)
{
    if (screenWidth >= 1900)
        return { 399, 266 };
    if (screenWidth >= 1280)
        return { 348, 232 };
    return { 300, 200 };
}

// Takes over a usable pattern; a null or unusable one is logged and the current one stays, without
// an exception or event.
void AppActivator::setDatePattern(const std::optional<QString> &pattern)
{
    if (pattern == m_datePattern)
        return;
    if (!pattern || !DateTimeFormat::isUsable(*pattern)) {
        // The log shows at most MAX_PATTERN_LENGTH characters, with an ellipsis if cut, but gives
        // the full length.
        const QString shown = pattern.value_or(QStringLiteral("null"));
        LOG4CXX_WARN(log(),
            "Date pattern \"" << shown.left(DateTimeFormat::MAX_PATTERN_LENGTH).toStdString()
                              << (shown.size() > DateTimeFormat::MAX_PATTERN_LENGTH ? "…" : "")
                              << "\" (" << shown.size()
                              << " characters) is too long or shows no date; keeping \""
                              << m_datePattern.value_or(QString()).toStdString() << "\"");
        return;
    }
    // Pattern and format are both replaced before the event goes out, so a listener that asks for
    // either gets the new one.
    m_datePattern = pattern;
    m_dateTimeFormat = DateTimeFormat(dateTimePattern(*pattern));
    announcePreference(AppConstants::TOPIC_DATE_PATTERN, pattern);
}

void AppActivator::announcePreference(const char *topic, const std::optional<QString> &text)
{
    // A null text travels as an invalid QVariant, which listeners can tell from an empty string.
    QVariantHash properties;
    properties.insert(QLatin1String(AppConstants::PROPERTY_PREFERENCE_VALUE),
        text ? QVariant(*text) : QVariant());
    getEventAdmin().sendEvent({ QLatin1String(topic), std::move(properties) });
}

// Unlike the date pattern, the text is not checked, and null is accepted. The preference store is
// not written here. An equal value sends no event, so a listener that sets the same text again
// starts no loop.
void AppActivator::setFirstPreferenceText(const std::optional<QString> &text)
{
    if (text == m_firstPreferenceText)
        return;
    m_firstPreferenceText = text;
    announcePreference(AppConstants::TOPIC_PREF_WEIGHT_UNIT, text);
}

void AppActivator::setSecondPreferenceText(const std::optional<QString> &text)
{
    if (text == m_secondPreferenceText)
        return;
    m_secondPreferenceText = text;
    announcePreference(AppConstants::TOPIC_PREF_LENGTH_UNIT, text);
}

void AppActivator::setThirdPreferenceText(const std::optional<QString> &text)
{
    if (text == m_thirdPreferenceText)
        return;
    m_thirdPreferenceText = text;
    announcePreference(AppConstants::TOPIC_PREF_THIRD, text);
}

platform::EventAdmin &AppActivator::getEventAdmin()
{
    // Made on first use, because setUpDatabase() needs it for the registry. stop() leaves it in
    // place.
    if (!m_eventAdmin)
        m_eventAdmin = std::make_unique<platform::EventAdmin>();
    return *m_eventAdmin;
}

platform::PreferenceStore &AppActivator::getPreferenceStore()
{
    // Also the case after a start() that failed before the store was made, for example in the
    // database set-up.
    if (!m_preferenceStore)
        throw platform::IllegalStateError(
            QStringLiteral("The preferences are read when the program starts"));
    return *m_preferenceStore;
}

} // namespace quillmere
