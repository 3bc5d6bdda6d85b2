#include "pages/RecordPageFields.h"

#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "model/AppConstants.h"
#include "model/LookupItem.h"
#include "platform/base/JavaText.h"

#include <QLineEdit>

namespace quillmere::RecordPageFields {

void markInvalid(QLineEdit *field, const QString &reason)
{
    if (!field)
        return;
    const bool invalid = !reason.isEmpty();
    field->setProperty(INVALID_PROPERTY, invalid);
    field->setStyleSheet(invalid ? QStringLiteral("QLineEdit { color: #b00020; }") : QString());
    field->setToolTip(reason);
}

QString labelText(const char *text)
{
    return AppConstants::translated(text) + QLatin1Char(':');
}

std::optional<QString> trimmedOrAbsent(const QString &text)
{
    const QString trimmed = platform::JavaText::trim(text);
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

void attachShared(QWidget *field, TextStateKeyListener *key, TextStateMouseListener *mouse,
    TextStateFocusListener *focus)
{
    for (TextStateListener *listener : { static_cast<TextStateListener *>(key),
             static_cast<TextStateListener *>(mouse), static_cast<TextStateListener *>(focus) }) {
        if (listener)
            listener->attach(field);
    }
}

QString itemsTopic(const char *className, std::optional<int32_t> id)
{
    return QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX) + QLatin1String(className)
        + QLatin1Char('/') + (id ? QString::number(*id) : QStringLiteral("new"));
}

} // namespace quillmere::RecordPageFields
