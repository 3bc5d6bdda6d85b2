#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The data library (platform/base, model, core, persistence) must build without
// Qt Widgets: no file there may include a QtWidgets header, however it is spelled.
TEST(Layering, DataFoldersIncludeNoWidgetsHeader)
{
    const QDir widgetsDir(QStringLiteral(QT_WIDGETS_INCLUDE_DIR));
    ASSERT_TRUE(widgetsDir.exists()) << "QtWidgets include directory not found";
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"),
        QRegularExpression::MultilineOption);

    QStringList offenders;
    const QString activator = QStringLiteral("AppActivator");
    for (const char *folder : { "platform/base", "model", "core", "persistence" }) {
        const QString root = QStringLiteral(QUILLMERE_SOURCE_DIR "/src/") + QLatin1String(folder);
        QDirIterator it(root, { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The activator is compiled into the UI library on purpose.
            if (QFileInfo(path).baseName() == activator)
                continue;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            auto matches = include.globalMatch(text);
            while (matches.hasNext()) {
                QString header = matches.next().captured(1);
                if (header.startsWith(QLatin1String("QtWidgets/"))
                    || header == QLatin1String("QtWidgets"))
                    offenders << path + QStringLiteral(": ") + header;
                else if (!header.contains(u'/') && widgetsDir.exists(header))
                    offenders << path + QStringLiteral(": ") + header;
            }
        }
    }
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

// The change persistence builds on the core's data access, never the reverse:
// no file of the core folder includes a persistence header. The activator, which
// starts everything, stands above both.
TEST(Layering, CoreIncludesNoPersistenceHeader)
{
    const QRegularExpression include(
        QStringLiteral(R"(^\s*#\s*include\s*"persistence/)"), QRegularExpression::MultilineOption);
    QStringList offenders;
    QDirIterator it(QStringLiteral(QUILLMERE_SOURCE_DIR "/src/core"),
        { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).baseName() == QLatin1String("AppActivator"))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        if (include.match(QString::fromUtf8(file.readAll())).hasMatch())
            offenders << path;
    }
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}
