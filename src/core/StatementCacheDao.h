#pragma once

#include "model/ImageRecord.h"

namespace quillmere {

class ResultRowReader;

// The rows of `ImageRecord` records: the stored pictures. The picture bytes go
// in as blobs through statements prepared once per connection (under the keys
// below). Loading a record reads its scaled picture only; the full image file
// is read on demand by loadImageData.
class StatementCacheDao
{
public:
    static constexpr const char *INSERT_KEY = "image.insert";
    static constexpr const char *UPDATE_KEY = "image.update";
    static constexpr const char *UPDATE_IMAGE_DATA_KEY = "image.updateImageData";
    static constexpr const char *UPDATE_SCALED_IMAGE_DATA_KEY = "image.updateScaledImageData";

    StatementCacheDao() = default;

    void remove(ResultRowReader &connection, const ImageRecord &record) const;
    // Both pictures must be present; sets the record's id to the new key.
    void insert(ResultRowReader &connection, ImageRecord &record) const;
    // Sets name, scaled picture, timestamp and (for an id above 0) the lookup
    // item stub from the row of the record's id; imageData is left alone. A
    // missing row leaves the record as it was.
    void loadById(ResultRowReader &connection, ImageRecord &record) const;
    void loadImageData(ResultRowReader &connection, ImageRecord &record) const;
    // Rewrites name, timestamp and lookup item; the pictures keep their bytes.
    int update(ResultRowReader &connection, const ImageRecord &record) const;
    void updateImageData(ResultRowReader &connection, const ImageRecord &record) const;
    void updateScaledImageData(ResultRowReader &connection, const ImageRecord &record) const;
};

} // namespace quillmere
