#pragma once

#include <QHelpSearchResult>
#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

class QHelpEngine;
class QTabWidget;

namespace quillmere::platform {

class HelpBrowser;

// The documentation window: contents and full-text search on the left, the
// page on the right. The help system owns it.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // `indexing` says whether the search index is still being built; a search
    // asked for until its indexingFinished waits for it.
    HelpWindow(QHelpEngine *engine, bool indexing);
    ~HelpWindow() override;

    void showPage(const QUrl &url);
    QUrl currentUrl() const;
    HelpBrowser *browser() const { return m_browser; }

    // Searches the collection for the words; searchFinished tells when the
    // results are there. A search asked for while the index is being built
    // runs when it is ready.
    void search(const QString &words);
    QList<QHelpSearchResult> searchResults() const;

signals:
    void searchFinished(int hits);

private:
    void runSearch();

    QHelpEngine *m_engine;
    HelpBrowser *m_browser;
    QTabWidget *m_tabs;
    QString m_pendingSearch;
    bool m_indexing = false;
};

} // namespace quillmere::platform
