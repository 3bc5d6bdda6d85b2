#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

#include <gmock/gmock.h>

// Every test executable runs offscreen with a fixed locale, so that neither a
// display nor the machine's settings change a result.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationName(QStringLiteral("QuillmereTests"));
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
