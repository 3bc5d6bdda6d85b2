/*
 * Covers how a preference is resolved from a stored value or its default, how it survives a
 * reload, and when a change is announced. What counts throughout is the value a reader sees: the
 * signal is sent when that value changes, whether through a stored value, a reset or a new
 * default. The file tests use a temporary directory and include a path that cannot be written.
 */
#include "platform/base/PreferenceStore.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using quillmere::platform::PreferenceStore;

TEST(PreferenceStore, DefaultsStoredValuesAndReload)
{
    QTemporaryDir dir;
    // The folder "prefs" does not exist yet, so it has to be created for sync() to succeed.
    const QString path = dir.filePath(QStringLiteral("prefs/quillmere.ini"));
    {
        PreferenceStore store(path);
        store.setDefault(QStringLiteral("unit"), QStringLiteral("metric"));
        store.setDefault(QStringLiteral("count"), 3);
        EXPECT_EQ(store.getString(QStringLiteral("unit")), QStringLiteral("metric"));
        EXPECT_TRUE(store.isDefault(QStringLiteral("unit")));
        // A key with neither a stored value nor a default gives an invalid QVariant.
        EXPECT_FALSE(store.value(QStringLiteral("missing")).isValid());

        store.setValue(QStringLiteral("unit"), QStringLiteral("imperial"));
        store.setValue(QStringLiteral("count"), 7);
        store.setValue(QStringLiteral("flag"), true);
        // The length is passed because the first byte is zero and would otherwise end the array.
        // The file has to carry such bytes unchanged.
        store.setValue(QStringLiteral("layout"), QByteArray("\x00\x01\xff", 3));
        EXPECT_TRUE(store.sync());
    }
    PreferenceStore reread(path);
    // The stored 7 has to win over this default.
    reread.setDefault(QStringLiteral("count"), 3);
    EXPECT_EQ(reread.getString(QStringLiteral("unit")), QStringLiteral("imperial"));
    EXPECT_EQ(reread.getInt(QStringLiteral("count")), 7);
    EXPECT_TRUE(reread.getBoolean(QStringLiteral("flag")));
    EXPECT_EQ(reread.value(QStringLiteral("layout")).toByteArray(), QByteArray("\x00\x01\xff", 3));

    // A value equal to its default is not kept.
    reread.setValue(QStringLiteral("count"), 3);
    EXPECT_TRUE(reread.isDefault(QStringLiteral("count")));
    EXPECT_EQ(reread.getInt(QStringLiteral("count")), 3);
}

TEST(PreferenceStore, PropertyChangedCarriesOldAndNewValue)
{
    QTemporaryDir dir;
    PreferenceStore store(dir.filePath(QStringLiteral("p.ini")));
    store.setDefault(QStringLiteral("unit"), QStringLiteral("metric"));
    // Attached after the default is set, because setting a default may send the signal too.
    QSignalSpy spy(&store, &PreferenceStore::propertyChanged);

    store.setValue(QStringLiteral("unit"), QStringLiteral("imperial"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("unit"));
    // Nothing was stored before, so the old value is the default.
    EXPECT_EQ(spy.at(0).at(1).toString(), QStringLiteral("metric"));
    EXPECT_EQ(spy.at(0).at(2).toString(), QStringLiteral("imperial"));

    store.setValue(QStringLiteral("unit"), QStringLiteral("imperial"));
    EXPECT_EQ(spy.count(), 1) << "an unchanged value sends nothing";

    store.setToDefault(QStringLiteral("unit"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(2).toString(), QStringLiteral("metric"));
    // The value is already the default, so the second reset sends nothing.
    store.setToDefault(QStringLiteral("unit"));
    EXPECT_EQ(spy.count(), 2);

    // A new default shows through when nothing is stored.
    store.setDefault(QStringLiteral("unit"), QStringLiteral("imperial"));
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(2).at(1).toString(), QStringLiteral("metric"));
}

TEST(PreferenceStore, SyncReportsAnUnwritableFile)
{
    QTemporaryDir dir;
    // A plain file stands where the store's path needs a folder, so the preference file cannot be
    // created.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PreferenceStore store(dir.filePath(QStringLiteral("file/p.ini")));
    // Gives sync() something to write; the error shows up there and not in setValue().
    store.setValue(QStringLiteral("k"), 1);
    EXPECT_FALSE(store.sync());
}
