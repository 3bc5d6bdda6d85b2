#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace quillmere::platform {

// Shows pages of the documentation collection: qthelp: addresses are read from
// the help engine, relative links resolve against the page shown.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    HelpBrowser(QHelpEngineCore *engine, QWidget *parent);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngineCore *m_engine;
};

} // namespace quillmere::platform
