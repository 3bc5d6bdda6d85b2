#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quillmere {

class ImageRecord;
class LookupItem;
class ResultRowReader;

// The part tables, each read in one pass on first use, for filling the part stubs
// of many listed records at once (all the start-up listings share one): the name of every lookup
// item and the row of every image (with its scaled copy, without the full picture bytes), by id. A
// stub is filled exactly as the per-record reads of OwnedPartWriter::fill do. Lives for one
// listing; it keeps what it read, so later writes are not seen.
class StoredPartTables
{
public:
    explicit StoredPartTables(ResultRowReader &context);

    void fill(LookupItem &part);
    // Also fills the image's own note. A stored image without its scaled copy is
    // a missing picture: it is filled without one (logged once, when read).
    void fill(ImageRecord &part);

private:
    struct ImageRow
    {
        std::optional<QString> name;
        std::optional<QByteArray> scaledImageData;
        std::optional<QDateTime> timestamp;
        std::optional<int32_t> lookupItemId;
    };

    void readNames();
    void readImages();

    ResultRowReader &m_context;
    bool m_namesRead = false;
    bool m_imagesRead = false;
    // In id order, as the table gives them: one block for every name, found by
    // binary search, where a hash map would take a heap block per name.
    std::vector<std::pair<int32_t, std::optional<QString>>> m_names;
    std::unordered_map<int32_t, ImageRow> m_images;
};

} // namespace quillmere
