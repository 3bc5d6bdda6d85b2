/*
 * Puts the help engine's own contents and search widgets beside a browser. Clicks in the contents
 * and in the search results both go to showPage. Searches go through search, which holds the words
 * back while the index is being built; the indexingFinished handler then runs them.
 */
#include "platform/ui/help/HelpWindow.h"

#include "platform/ui/help/HelpBrowser.h"

#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quillmere::platform {

HelpWindow::HelpWindow(QHelpEngine *engine, bool indexing)
    : QWidget(nullptr, Qt::Window)
    , m_engine(engine)
    , m_browser(new HelpBrowser(engine, this))
    , m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Help"));
    resize(960, 680);

    QHelpContentWidget *contents = engine->contentWidget();
    m_tabs->addTab(contents, tr("Contents"));
    // Links followed inside the browser do not come through showPage, so they leave the contents
    // selection as it is.
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);

    QHelpSearchEngine *searchEngine = engine->searchEngine();
    auto *searchPane = new QWidget(m_tabs);
    auto *searchLayout = new QVBoxLayout(searchPane);
    QHelpSearchQueryWidget *query = searchEngine->queryWidget();
    QHelpSearchResultWidget *results = searchEngine->resultWidget();
    searchLayout->addWidget(query);
    searchLayout->addWidget(results, 1);
    m_tabs->addTab(searchPane, tr("Search"));
    connect(query, &QHelpSearchQueryWidget::search, this,
        [this, query] { search(query->searchInput()); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showPage);
    connect(searchEngine, &QHelpSearchEngine::indexingStarted, this, [this] { m_indexing = true; });
    connect(searchEngine, &QHelpSearchEngine::indexingFinished, this, [this] {
        m_indexing = false;
        // Without this check, each finished indexing would start a search for nothing.
        if (!m_pendingSearch.isEmpty())
            runSearch();
    });
    connect(searchEngine, &QHelpSearchEngine::searchingFinished, this, &HelpWindow::searchFinished);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // Extra width goes to the page; the tabs keep theirs when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 260, 700 });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // Indexing may have begun before this window connected to indexingStarted, so the caller has
    // to tell the state at the start.
    m_indexing = indexing;
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showPage(const QUrl &url)
{
    m_browser->setSource(url);
    if (auto *contents = m_engine->contentWidget()) {
        const QModelIndex index = contents->indexOf(url);
        // A page that is not in the contents, such as one reached only by search, keeps the old
        // selection.
        if (index.isValid())
            contents->setCurrentIndex(index);
    }
}

QUrl HelpWindow::currentUrl() const
{
    return m_browser->source();
}

void HelpWindow::search(const QString &words)
{
    // There is one slot for waiting words: a second search during indexing replaces the first.
    m_pendingSearch = words;
    m_engine->searchEngine()->queryWidget()->setSearchInput(words);
    if (!m_indexing)
        runSearch();
}

void HelpWindow::runSearch()
{
    // Takes the words out of the slot before searching, so that a later indexingFinished does not
    // run the same search again.
    const QString words = std::exchange(m_pendingSearch, {});
    m_engine->searchEngine()->search(words);
}

QList<QHelpSearchResult> HelpWindow::searchResults() const
{
    QHelpSearchEngine *searchEngine = m_engine->searchEngine();
    return searchEngine->searchResults(0, searchEngine->searchResultCount());
}

} // namespace quillmere::platform
