#pragma once

#include "platform/ui/help/HelpWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QHelpEngine;

namespace quillmere::platform {

// The program's documentation on Qt Help: the compiled collection (.qch, built
// at build time from resources/help) is registered in a collection file in the
// data directory, which also holds the search index. displayHelpResource opens
// the help window on one page.
class HelpSystem : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *NAMESPACE = "org.quillmere.help";

    HelpSystem(QString documentationFile, QString collectionFile);
    ~HelpSystem() override;

    // Shows the page at path (below the documentation root, e.g. "/index.html")
    // in the help window, opening it when needed. A missing collection is
    // reported to the user; nothing else happens.
    void displayHelpResource(const QString &path);
    void displayHelp() { displayHelpResource(QStringLiteral("index.html")); }

    // The address of a page of the documentation.
    static QUrl urlOf(const QString &path);
    HelpWindow *getWindow() const { return m_window; }
    // Sets up the engine; false (with the reason in error()) when the collection
    // cannot be read.
    bool setUp();
    const QString &error() const { return m_error; }

private:
    QString m_documentationFile;
    QString m_collectionFile;
    QHelpEngine *m_engine = nullptr;
    QPointer<HelpWindow> m_window;
    QString m_error;
    bool m_indexReady = false;
};

} // namespace quillmere::platform
