/*
 * Serves qthelp addresses from the help engine and leaves other addresses to QTextBrowser. The
 * engine is borrowed and must outlive the browser's loading.
 */
#include "platform/ui/help/HelpBrowser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>

namespace quillmere::platform {

HelpBrowser::HelpBrowser(QHelpEngineCore *engine, QWidget *parent)
    : QTextBrowser(parent)
    , m_engine(engine)
{
    setObjectName(QStringLiteral("helpBrowser"));
    setOpenExternalLinks(false);
    setOpenLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    QUrl url = name;
    if (url.isRelative())
        url = source().resolved(url);
    if (url.scheme() == QLatin1String("qthelp")) {
        const QByteArray data = m_engine->fileData(url);
        // Pages and style sheets are returned as decoded text. Other types, such as images, stay
        // raw bytes, which decoding would damage.
        if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
            return QString::fromUtf8(data);
        return data;
    }
    return QTextBrowser::loadResource(type, name);
}

} // namespace quillmere::platform
