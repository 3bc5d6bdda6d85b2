#pragma once

// Small records and values that the record tests use as field fixtures.

#include "model/ImageRecord.h"
#include "model/LookupItem.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace quillmere {

inline QDateTime instant(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC);
}

inline std::shared_ptr<LookupItem> lookupItem(
    std::optional<int32_t> id, std::optional<QString> name = QStringLiteral("note"))
{
    auto item = std::make_shared<LookupItem>();
    item->setId(id);
    item->setName(std::move(name));
    return item;
}

// A record of any class with setId and setName.
template<typename R>
std::shared_ptr<R> namedRecord(std::optional<int32_t> id, std::optional<QString> name)
{
    auto record = std::make_shared<R>();
    record->setId(id);
    record->setName(std::move(name));
    return record;
}

// Changes a LookupItem so that its fieldsEqual and deepEquals fail.
inline void renameItem(LookupItem &item)
{
    item.setName(item.getName().value_or(QString()) + QStringLiteral(" (changed)"));
}

// A stored picture with bytes and a note.
inline std::shared_ptr<ImageRecord> imageRecord(std::optional<int32_t> id)
{
    auto image = std::make_shared<ImageRecord>();
    image->setId(id);
    image->setName(QStringLiteral("picture.png"));
    image->setImageData(QByteArray("\x89PNG", 4));
    image->setLookupItem(lookupItem(id));
    return image;
}

// Changes an image so that its deepEquals fails.
inline void renameImage(ImageRecord &image)
{
    image.setName(image.getName().value_or(QString()) + QStringLiteral(" (changed)"));
}

} // namespace quillmere
