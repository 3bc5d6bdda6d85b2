/*
 * Checks the properties text format, the typed getters and setters on top of it, and the settings
 * file that is kept in that format. The TypedProperties tests work in memory, and the round trips
 * parse the serialized bytes into a second object so that nothing else carries over. The
 * SettingsFile tests use a temporary folder each: constructing the object creates a missing file,
 * setValue changes just the object, and save writes it. The test for damaged files also sets up
 * process-wide logging, which it resets before it reads the log.
 */
#include "core/SettingsFile.h"
#include "core/TypedProperties.h"
#include "platform/base/Errors.h"
#include "platform/base/Logging.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <log4cxx/logmanager.h>

#include <functional>
#include <stdexcept>

namespace quillmere {
namespace {

using platform::NumberFormatError;

// One text that must parse to exactly one entry. The contents are raw bytes, since the format is
// read as Latin-1, while key and value are the decoded texts.
struct ParseCase
{
    const char *name;
    QByteArray contents;
    QString key;
    QString value;
};

TEST(TypedPropertiesTest, readsThePropertiesFileFormat)
{
    // Whether a line continues depends on the number of backslashes at its end. One joins the next
    // line without its indent, so "b\" followed by "    c" gives "bc". Two are an escaped
    // backslash, so the value is "b\" and the line ends there. In a comment line a final backslash
    // means nothing.
    const ParseCase cases[] = {
        { "equals", "a=b", "a", "b" },
        { "colon", "a:b", "a", "b" },
        { "blank separator", "a b", "a", "b" },
        { "blanks around the separator, trailing ones kept", "  a \t=  b  ", "a", "b  " },
        { "second separator is part of the value", "a==b", "a", "=b" },
        { "key alone", "a", "a", "" },
        { "continued line drops the next line's indent", "a=b\\\n    c", "a", "bc" },
        { "continued over CR LF", "a=b\\\r\n c\r\n", "a", "bc" },
        { "even backslashes do not continue", "a=b\\\\\n", "a", "b\\" },
        { "escaped separators in the key", "a\\=b\\:c\\ d=e", "a=b:c d", "e" },
        { "control escapes", "a=\\t\\n\\r\\f", "a", "\t\n\r\f" },
        { "unicode escape", "a=\\u00e9\\u20AC", "a", QString::fromUtf8("é€") },
        { "unknown escape is the character", "a=\\q", "a", "q" },
        { "Latin-1 bytes", "a=\xe9", "a", QString::fromUtf8("é") },
        { "comment ending in a backslash does not continue", "# x \\\na=b", "a", "b" },
        { "comments and blank lines", "\n  # one\n! two\n\n a=b\n", "a", "b" },
    };
    for (const ParseCase &c : cases) {
        TypedProperties properties;
        properties.parse(c.contents);
        // The size shows that comments, blank lines and continued lines leave no entries of their
        // own.
        EXPECT_EQ(properties.size(), 1u) << c.name;
        EXPECT_EQ(properties.getString(c.key), std::optional<QString>(c.value)) << c.name;
    }
    TypedProperties properties;
    EXPECT_THROW(properties.parse("a=\\u00g1"), std::invalid_argument);
    EXPECT_THROW(properties.parse("a=\\u00"), std::invalid_argument);
    try {
        properties.parse("a=1\r\n\n# x\nb=\\\n  c\nd=\\u00");
        ADD_FAILURE() << "read a malformed escape";
    } catch (const std::invalid_argument &e) {
        EXPECT_TRUE(std::string(e.what()).ends_with("at line 6")) << e.what();
    }
    // Told instead of thrown: the other lines are read.
    std::vector<TypedProperties::ParseProblem> problems;
    properties.parse("a=1\r\rb=\\u00g1\\\nc=2\nd=3", &problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].lineNumber, 3);
    EXPECT_EQ(properties.size(), 2u);
    EXPECT_EQ(
        properties.getString(QStringLiteral("d")), std::optional<QString>(QStringLiteral("3")));
}

TEST(TypedPropertiesTest, storedTextsReadBackUnchangedFromPlainAscii)
{
    TypedProperties written;
    // These texts hold what the format would otherwise read as syntax: leading blanks, separators,
    // comment signs, line ends and a final backslash. The emoji is two UTF-16 units in a QString,
    // D83D and DE00, so it takes two four-digit escapes that must come back in order.
    const std::pair<QString, QString> entries[] = {
        { " leading", " leading and  inner spaces " },
        { "a=b:c#d!e", "a=b:c#d!e" },
        { "tab\there", "line\nbreak\rand\ffeed" },
        { "back\\slash", "ends in a backslash\\" },
        { QString::fromUtf8("clé"), QString::fromUtf8("ü € 😀") },
        { "empty", "" },
    };
    for (const auto &[key, value] : entries)
        written.setString(key, value);
    const QByteArray bytes = written.serialize();
    // A byte from 0x80 up fails either way: as a negative number below 0x20 where char is signed,
    // or above the upper limit where it is not.
    for (const char byte : bytes)
        EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7f)) << int(byte);

    TypedProperties read;
    read.parse(bytes);
    EXPECT_EQ(read.size(), std::size(entries));
    for (const auto &[key, value] : entries)
        EXPECT_EQ(read.getString(key), std::optional<QString>(value)) << key.toStdString();
}

TEST(TypedPropertiesTest, typedGettersReadTheTextWithTheirTypesRules)
{
    TypedProperties p;
    p.parse("byte.max=127\nbyte.over=200\nshort.min=-32768\nshort.under=-32769\n"
            "int=+42\nlong=-9223372036854775808\nlong.over=9223372036854775808\n"
            "upper=TRUE\nmixed=tRuE\nyes=yes\nchar=xyz\nempty=\ndouble=2.5e3\nword=abc\n");

    // The limits are tried from both sides. A number that does not fit is an error and is not
    // wrapped; 200 cut to eight bits would read as -56. The value of long.over is one more than
    // the largest 64-bit number.
    EXPECT_EQ(p.getByte(QStringLiteral("byte.max")), 127);
    EXPECT_THROW(p.getByte(QStringLiteral("byte.over")), NumberFormatError);
    EXPECT_EQ(p.getShort(QStringLiteral("short.min")), -32768);
    EXPECT_THROW(p.getShort(QStringLiteral("short.under")), NumberFormatError);
    EXPECT_EQ(p.getInt(QStringLiteral("int")), 42);
    EXPECT_EQ(p.getLong(QStringLiteral("long")), std::numeric_limits<int64_t>::min());
    EXPECT_THROW(p.getLong(QStringLiteral("long.over")), NumberFormatError);
    EXPECT_THROW(p.getInt(QStringLiteral("word")), NumberFormatError);
    // Without a default, a missing number fails with the same error as a text that is no number.
    EXPECT_THROW(p.getInt(QStringLiteral("missing")), NumberFormatError);
    EXPECT_DOUBLE_EQ(p.getDouble(QStringLiteral("double")), 2500.0);

    // "true" counts in any mix of cases. Another word such as "yes", or a missing key, gives false
    // instead of an error.
    EXPECT_TRUE(p.getBoolean(QStringLiteral("upper")));
    EXPECT_TRUE(p.getBoolean(QStringLiteral("mixed")));
    EXPECT_FALSE(p.getBoolean(QStringLiteral("yes")));
    EXPECT_FALSE(p.getBoolean(QStringLiteral("missing")));
    EXPECT_TRUE(p.getBoolean(QStringLiteral("missing"), true));

    // The first character of a longer text is taken; an empty text has none to give.
    EXPECT_EQ(p.getChar(QStringLiteral("char")), QChar(u'x'));
    EXPECT_THROW(p.getChar(QStringLiteral("empty")), std::out_of_range);

    // A default is used only for a missing key, never for a bad text.
    EXPECT_EQ(p.getInt(QStringLiteral("missing"), -7), -7);
    EXPECT_THROW(p.getInt(QStringLiteral("word"), -7), NumberFormatError);
    EXPECT_EQ(p.getChar(QStringLiteral("missing"), u'q'), QChar(u'q'));
}

TEST(TypedPropertiesTest, typedSettersReadBackAsTheSameValue)
{
    TypedProperties p;
    p.setBoolean(QStringLiteral("b"), true);
    p.setByte(QStringLiteral("y"), -128);
    p.setShort(QStringLiteral("s"), 32767);
    p.setInt(QStringLiteral("i"), std::numeric_limits<int32_t>::min());
    p.setLong(QStringLiteral("l"), std::numeric_limits<int64_t>::max());
    p.setChar(QStringLiteral("c"), u'é');
    p.setFloat(QStringLiteral("f"), 0.1f);
    p.setDouble(QStringLiteral("d"), 0.1);

    TypedProperties q;
    q.parse(p.serialize());
    EXPECT_TRUE(q.getBoolean(QStringLiteral("b")));
    EXPECT_EQ(q.getByte(QStringLiteral("y")), -128);
    EXPECT_EQ(q.getShort(QStringLiteral("s")), 32767);
    EXPECT_EQ(q.getInt(QStringLiteral("i")), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(q.getLong(QStringLiteral("l")), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(q.getChar(QStringLiteral("c")), QChar(u'é'));
    // The comparison is exact, so the setters must write enough digits to identify the value. The
    // check on "0.1" below also requires the short form, not 0.10000000000000001.
    EXPECT_EQ(q.getFloat(QStringLiteral("f")), 0.1f);
    EXPECT_EQ(q.getDouble(QStringLiteral("d")), 0.1);
    EXPECT_EQ(q.getString(QStringLiteral("d")), std::optional<QString>(QStringLiteral("0.1")));
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened is reported with its path and then reads as empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST(SettingsFileTest, createsTheFileOnceAndWritesOnlyOnSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(SettingsFile::SETTINGS_FILE_NAME));
    {
        // The first object finds an empty folder, so its constructor writes the default contents
        // without a call to save.
        SettingsFile settings(dir.path());
        EXPECT_EQ(settings.getValue(), QLatin1String(SettingsFile::DEFAULT_DATABASE_NAME));
        EXPECT_EQ(contentsOf(path), QByteArray(SettingsFile::DEFAULT_CONTENTS));
    }
    // The time is kept as well, because rewriting the same bytes would not show in the contents.
    const QDateTime written = QFileInfo(path).lastModified();
    {
        SettingsFile settings(dir.path());
        // This change is never saved, so it must be lost with the object.
        settings.setValue(QStringLiteral("other"));
        EXPECT_EQ(settings.getValue(), QStringLiteral("other"));
    }
    EXPECT_EQ(contentsOf(path), QByteArray(SettingsFile::DEFAULT_CONTENTS));
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
    {
        SettingsFile settings(dir.path());
        settings.setValue(QStringLiteral("other"));
        settings.save();
    }
    EXPECT_EQ(SettingsFile(dir.path()).getValue(), QStringLiteral("other"));
}

// A damaged line or an unusable name costs only itself: the program starts
// on what else the file says, and the log tells which file and line.
TEST(SettingsFileTest, aDamagedLineOrUnusableNameIsSkippedWithAWarning)
{
    struct Case
    {
        const char *name;
        QByteArray contents;
        QString expected;
        const char *warning;
    };
    const QString fallback = QLatin1String(SettingsFile::DEFAULT_DATABASE_NAME);
    const Case cases[] = {
        { "malformed escape", "# settings\nx=1\nbad=\\u12g4\ndatabase.name=other\n",
            QStringLiteral("other"), "quillmere.properties line 3: Malformed \\uxxxx" },
        { "path in the name", "database.name=../elsewhere\n", fallback,
            "the database name \"../elsewhere\" is not allowed" },
        { "very long name", "database.name=" + QByteArray(1000000, 'a') + "\n", fallback,
            "(1000000 characters) is not allowed" },
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString logFile = dir.filePath(QStringLiteral("test.log"));
        // Logging has to be ready before SettingsFile is constructed, since the constructor reads
        // the file and gives the warnings.
        ASSERT_TRUE(platform::Logging::configure(
            QStringLiteral(QUILLMERE_SOURCE_DIR "/resources/log4cxx.properties"), logFile));
        {
            // The inner block closes the file, so its contents are on disk before SettingsFile
            // opens it.
            QFile file(dir.filePath(QLatin1String(SettingsFile::SETTINGS_FILE_NAME)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.contents);
        }
        EXPECT_EQ(SettingsFile(dir.path()).getValue(), c.expected) << c.name;
        // The reset closes the log file before it is read and lets the next case log to its own
        // folder. Passing nullptr puts Qt's default message handler back.
        log4cxx::LogManager::resetConfiguration();
        qInstallMessageHandler(nullptr);
        const QByteArray log = contentsOf(logFile);
        EXPECT_TRUE(log.contains(c.warning)) << c.name << ": " << log.left(2000).constData();
        EXPECT_TRUE(log.contains(dir.path().toUtf8())) << c.name;
        // The limit holds for the whole log, so the name of a million characters cannot have been
        // copied into it.
        EXPECT_LT(log.size(), 2000) << c.name;
    }
}

TEST(SettingsFileTest, aFileThatCannotBeCreatedIsAnError)
{
    QTemporaryDir dir;
    // The parent folder does not exist either, and SettingsFile is expected to fail instead of
    // creating folders.
    EXPECT_THROW(SettingsFile(dir.filePath(QStringLiteral("missing/folder"))), platform::Error);
}

} // namespace
} // namespace quillmere
