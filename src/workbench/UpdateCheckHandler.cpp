/*
 * Runs the update check as one straight sequence: read the installed text, fetch the published
 * one, compare, ask, open the download. The fetch waits in a local event loop, so execute() needs
 * no callbacks. A step that fails shows an error dialog and ends the sequence.
 */
#include "workbench/UpdateCheckHandler.h"

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/RecordDaoConstants.h"
#include "model/AppConstants.h"
#include "platform/base/JavaText.h"
#include "platform/base/Logger.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/workbench/HandlerUtil.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace quillmere {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = platform::logger("quillmere.workbench.UpdateCheckHandler");
    return instance;
}

// The longest first line that is read as a version.
constexpr qint64 MAX_LINE_LENGTH = 256;

// The preference's address, or the default when none is set.
QString address(const char *key, const char *defaultAddress)
{
    // The text is trimmed before the test, so a preference of blanks counts as unset and gives the
    // default.
    const QString stored = platform::JavaText::trim(
        AppActivator::getDefault()->getPreferenceStore().getString(QLatin1String(key)));
    return stored.isEmpty() ? QLatin1String(defaultAddress) : stored;
}

// The host is required as well as the scheme, so a file address is refused, and so is a bare
// scheme with nothing behind it.
bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

// The manager is declared before the reply so that the reply is destroyed first; the manager is
// the reply's parent and would otherwise delete it a second time.
std::optional<QString> UpdateCheckHandler::readPublishedVersion(const QUrl &address, int timeoutMs)
{
    QNetworkAccessManager network;
    QNetworkRequest request(address);
    // On a timeout Qt aborts the transfer and the reply still finishes, with an error, so the loop
    // below ends and the error branch handles it.
    request.setTransferTimeout(timeoutMs);
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    // A reply that has already finished sends no further signal, and a loop entered then would not
    // be ended by it.
    if (!reply->isFinished()) {
        // Only the network events run meanwhile: no command starts again.
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (reply->error() != QNetworkReply::NoError) {
        LOG4CXX_WARN(log(),
            "Reading " << address.toString().toStdString()
                       << " failed: " << reply->errorString().toStdString());
        return std::nullopt;
    }
    // At most 256 bytes are read, whatever the answer's size. Trimming drops the line end, so
    // "1.4\r\n" gives "1.4".
    const QString line
        = platform::JavaText::trim(QString::fromUtf8(reply->readLine(MAX_LINE_LENGTH)));
    if (line.isEmpty()) {
        LOG4CXX_WARN(log(), "The answer of " << address.toString().toStdString() << " is empty");
        return std::nullopt;
    }
    return line;
}

void UpdateCheckHandler::execute(const platform::ExecutionEvent &event)
{
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return;
    QWidget *window = platform::HandlerUtil::getActiveWorkbenchWindow(event);
    auto &dialogs = platform::DialogService::instance();
    const QString title = AppConstants::translated(AppConstants::UPDATE_TITLE);

    // Without a stored text this stays empty. A published version is never empty, so the two then
    // differ and the download is offered.
    const QString installed
        = RecordDaoConstants::get()
              .STORED_TEXT_DAO.readStoredText(*activator->getDataAccessHandle()->openConnection())
              .value_or(QString());
    const QUrl updateAddress(
        address(AppConstants::PREF_UPDATE_ADDRESS, AppConstants::UPDATE_ADDRESS_DEFAULT));
    const std::optional<QString> published
        = readPublishedVersion(updateAddress, AppConstants::UPDATE_TIMEOUT_MS);
    if (!published) {
        dialogs.openError(window, title, AppConstants::translated(AppConstants::UPDATE_FAILED));
        return;
    }
    // The texts are compared for equality, not by order: "1.4" and "1.4.0" count as different.
    if (*published == installed) {
        dialogs.openInformation(
            window, title, AppConstants::translated(AppConstants::UPDATE_CURRENT).arg(installed));
        return;
    }
    if (!dialogs.openQuestion(window, title,
            AppConstants::translated(AppConstants::UPDATE_AVAILABLE).arg(*published)))
        return;

    // Kept as text beside the QUrl, so the log and the error dialogs show the address as it was
    // entered.
    const QString download
        = address(AppConstants::PREF_DOWNLOAD_ADDRESS, AppConstants::DOWNLOAD_ADDRESS_DEFAULT);
    const QUrl downloadAddress(download);
    if (!isWebAddress(downloadAddress)) {
        LOG4CXX_WARN(log(), "Not a web address: " << download.toStdString());
        dialogs.openError(window, title,
            AppConstants::translated(AppConstants::UPDATE_BAD_DOWNLOAD_ADDRESS).arg(download));
        return;
    }
    if (!dialogs.openUrl(downloadAddress))
        dialogs.openError(window, title,
            AppConstants::translated(AppConstants::UPDATE_OPEN_FAILED).arg(download));
}

} // namespace quillmere
