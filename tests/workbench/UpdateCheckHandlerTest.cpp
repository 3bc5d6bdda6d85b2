/*
 * Runs the update check once for each table row, with 1.0.1 stored as the installed version, and
 * compares the dialogs shown with those the row expects. Before the handler executes, each run
 * writes the published answer to a local file, points both preferences at their addresses and
 * hands over the reply to the question. Afterwards the recorded calls are checked by kind and by
 * message.
 */
#include "HandlerFixture.h"

#include "core/RecordDaoConstants.h"
#include "model/AppConstants.h"
#include "platform/base/PreferenceStore.h"
#include "workbench/UpdateCheckHandler.h"

#include <QFile>
#include <QUrl>

#include <optional>

namespace quillmere::test {
namespace {

using Kind = platform::DialogServiceScripted::Kind;

const QString DOWNLOAD = QStringLiteral("https://downloads.example.org/quillmere/");

struct UpdateCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *name;
    // What the update address answers; nothing: the address does not exist.
    std::optional<QByteArray> published;
    // The answer to the download question, when one is asked.
    std::optional<bool> download;
    // An empty string selects DOWNLOAD. It must not be null, because the test reads its first
    // character to decide.
    const char *downloadAddress;
    std::vector<Kind> expectedDialogs;
};

const UpdateCase UPDATE_CASES[] = {
    { "EqualVersionsInform", QByteArray("1.0.1\n"), {}, "", { Kind::Information } },
    { "ThePublishedLineIsTrimmed", QByteArray("  1.0.1 \r\nnotes\n"), {}, "",
        { Kind::Information } },
    { "ANewerVersionOpensTheDownloadOnYes", QByteArray("1.1.0\n"), true, "",
        { Kind::Question, Kind::Url } },
    { "ANewerVersionOpensNothingOnNo", QByteArray("1.1.0"), false, "", { Kind::Question } },
    { "OnlyWebAddressesOpen", QByteArray("1.1.0"), true, "file:///etc/passwd",
        { Kind::Question, Kind::Error } },
    { "AnEmptyAnswerIsAnError", QByteArray(" \n"), {}, "", { Kind::Error } },
    { "AMissingAnswerIsAnError", std::nullopt, {}, "", { Kind::Error } },
};

class UpdateCheckHandlerTest : public HandlerFixture,
                               public ::testing::WithParamInterface<UpdateCase>
{
};

TEST_P(UpdateCheckHandlerTest, ComparesTheInstalledWithThePublishedVersion)
{
    const UpdateCase &c = GetParam();
    RecordDaoConstants::get().STORED_TEXT_DAO.writeStoredText(
        connection(), QStringLiteral("1.0.1"));
    connection().commit();
    const QString published = dataDir.filePath(QStringLiteral("version.txt"));
    if (c.published) {
        // The file is closed and its content flushed when this block ends, before the handler
        // reads it.
        QFile file(published);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*c.published);
    }
    auto &preferences = activator.getPreferenceStore();
    preferences.setValue(QLatin1String(AppConstants::PREF_UPDATE_ADDRESS),
        QUrl::fromLocalFile(published).toString());
    const QString download = *c.downloadAddress ? QLatin1String(c.downloadAddress) : DOWNLOAD;
    preferences.setValue(QLatin1String(AppConstants::PREF_DOWNLOAD_ADDRESS), download);
    // Tests whether there is a reply, not its value, so a "no" is passed on too.
    if (c.download)
        dialogs->answer(*c.download);

    UpdateCheckHandler().execute(eventSelecting(nullptr));

    std::vector<Kind> shown;
    for (const auto &call : dialogs->calls())
        shown.push_back(call.kind);
    // Compares order and number as well, so one dialog too many fails the row.
    EXPECT_EQ(shown, c.expectedDialogs);
    for (const auto &call : dialogs->calls()) {
        if (call.kind == Kind::Url) {
            // Holds for every row because the one expecting a Url leaves its own download address
            // empty.
            EXPECT_EQ(call.message, DOWNLOAD);
        } else if (call.kind == Kind::Information) {
            EXPECT_TRUE(call.message.contains(QStringLiteral("1.0.1")));
        } else if (call.kind == Kind::Question) {
            EXPECT_TRUE(call.message.contains(QStringLiteral("1.1.0")));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, UpdateCheckHandlerTest, ::testing::ValuesIn(UPDATE_CASES),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quillmere::test
