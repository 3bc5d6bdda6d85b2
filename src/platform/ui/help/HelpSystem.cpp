#include "platform/ui/help/HelpSystem.h"

#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/help/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpSearchEngine>

namespace quillmere::platform {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = logger("quillmere.platform.HelpSystem");
    return instance;
}

} // namespace

HelpSystem::HelpSystem(QString documentationFile, QString collectionFile)
    : m_documentationFile(std::move(documentationFile))
    , m_collectionFile(std::move(collectionFile))
{ }

HelpSystem::~HelpSystem()
{
    delete m_window.data();
}

QUrl HelpSystem::urlOf(const QString &path)
{
    QString relative = path;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(QLatin1String(NAMESPACE), relative));
}

bool HelpSystem::setUp()
{
    if (m_engine)
        return m_error.isEmpty();
    if (!QFileInfo::exists(m_documentationFile)) {
        m_error = tr("The documentation %1 is missing.").arg(m_documentationFile);
        return false;
    }
    QDir().mkpath(QFileInfo(m_collectionFile).absolutePath());
    m_engine = new QHelpEngine(m_collectionFile, this);
    m_engine->setReadOnly(false);
    // The search engine indexes the documentation by itself, in the background,
    // once the set-up has finished; made before the set-up, it does so on every
    // start, exactly once. Asking for a second indexing would let a search run
    // between the two on an index that is being rebuilt, and find nothing.
    connect(m_engine->searchEngine(), &QHelpSearchEngine::indexingFinished, this,
        [this] { m_indexReady = true; });
    if (!m_engine->setupData()) {
        m_error = m_engine->error();
        return false;
    }
    const QString ns = QHelpEngineCore::namespaceName(m_documentationFile);
    if (ns.isEmpty()) {
        m_error = tr("The documentation %1 cannot be read.").arg(m_documentationFile);
        return false;
    }
    // Register the program's own copy, also after the program moved.
    const QString registered = m_engine->documentationFileName(ns);
    if (!registered.isEmpty() && QFileInfo(registered) != QFileInfo(m_documentationFile))
        m_engine->unregisterDocumentation(ns);
    if (!m_engine->registeredDocumentations().contains(ns)
        && !m_engine->registerDocumentation(m_documentationFile)) {
        m_error = m_engine->error();
        return false;
    }
    return true;
}

void HelpSystem::displayHelpResource(const QString &path)
{
    if (!setUp()) {
        LOG4CXX_ERROR(log(), "help is not available: " << m_error.toStdString());
        DialogService::instance().openError(nullptr, tr("Help"), m_error);
        return;
    }
    if (!m_window)
        m_window = new HelpWindow(m_engine, !m_indexReady);
    m_window->showPage(urlOf(path));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace quillmere::platform
