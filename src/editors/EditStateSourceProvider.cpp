/*
 * Holds three flags about text editing and publishes them as the strings "true" and "false". The
 * setters all go through set, which stores the flag and then fires the change, while
 * getCurrentState reports the three together. The clipboard flag is refreshed by a signal
 * connection that lasts from construction to dispose.
 */
#include "editors/EditStateSourceProvider.h"

#include "platform/ui/workbench/SourceProviderService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quillmere {

namespace {

bool clipboardOffersText()
{
    // The clipboard may return null instead of mime data, which counts as no text.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

QVariant published(bool value)
{
    return QString::fromLatin1(
        value ? EditStateSourceProvider::STATE_TRUE : EditStateSourceProvider::STATE_FALSE);
}

} // namespace

// Read once here because dataChanged reports only later changes.
EditStateSourceProvider::EditStateSourceProvider()
    : m_clipboard(clipboardOffersText())
{
    m_clipboardListener = connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
        [this] { setClipboardText(clipboardOffersText()); });
}

EditStateSourceProvider::~EditStateSourceProvider()
{
    dispose();
}

EditStateSourceProvider *EditStateSourceProvider::of(const platform::SourceProviderService &service)
{
    // Any of the three names would do for the lookup; the cast yields null when nothing, or a
    // provider of another type, is found.
    return dynamic_cast<EditStateSourceProvider *>(
        service.getSourceProvider(QString::fromLatin1(SELECTION)));
}

bool EditStateSourceProvider::isTrue(const QVariant &value)
{
    return value.toString() == QLatin1String(STATE_TRUE);
}

QStringList EditStateSourceProvider::getProvidedSourceNames() const
{
    return { QString::fromLatin1(SELECTION), QString::fromLatin1(CLIPBOARD),
        QString::fromLatin1(TEXT_PRESENT) };
}

QVariantHash EditStateSourceProvider::getCurrentState() const
{
    return {
        { QString::fromLatin1(SELECTION), published(m_selection) },
        { QString::fromLatin1(CLIPBOARD), published(m_clipboard) },
        { QString::fromLatin1(TEXT_PRESENT), published(m_textPresent) },
    };
}

void EditStateSourceProvider::dispose()
{
    // Disconnecting a second time is harmless, so dispose may be called before the destructor
    // calls it again.
    disconnect(m_clipboardListener);
}

void EditStateSourceProvider::setSelectionPresent(bool present)
{
    set(m_selection, present, SELECTION);
}

void EditStateSourceProvider::setClipboardText(bool present)
{
    set(m_clipboard, present, CLIPBOARD);
}

void EditStateSourceProvider::setTextPresent(bool present)
{
    set(m_textPresent, present, TEXT_PRESENT);
}

void EditStateSourceProvider::set(bool &variable, bool value, const char *name)
{
    // Stored before firing, so a listener that calls getCurrentState sees the new value.
    variable = value;
    fireSourceChanged(0, QString::fromLatin1(name), published(value));
}

} // namespace quillmere
