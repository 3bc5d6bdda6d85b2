#pragma once

#include <memory>

namespace quillmere {

class ImageRecord;
class LookupItem;
class ResultRowReader;

// Writes the part records that a record owns singly: a LookupItem (a note or
// caption, through LookupItemDao) or an ImageRecord (through StatementCacheDao).
// An image owns an optional LookupItem of its own; the image operations handle it
// too, so that every record with an image keeps its image's note in step:
//  - insert: the note first (the image row refers to it), then the image;
//  - update: the note (inserted or renamed) first, then the image row and, when
//    the edited picture bytes are not the stored ones, both byte columns; a note
//    the image lost is deleted after the image row no longer refers to it;
//  - remove: the image row, then its note.
// The generated ids are recorded in AssignedIdLog. An update that finds no row
// (the part was deleted meanwhile) fails with RowCount's error.
class OwnedPartWriter
{
public:
    OwnedPartWriter() = delete;

    static void insert(ResultRowReader &context, const std::shared_ptr<LookupItem> &part);
    static void update(ResultRowReader &context, const LookupItem &stored, LookupItem &edited);
    static void remove(ResultRowReader &context, const LookupItem &part);
    static void fill(ResultRowReader &context, LookupItem &part);

    static void insert(ResultRowReader &context, const std::shared_ptr<ImageRecord> &part);
    static void update(ResultRowReader &context, const ImageRecord &stored, ImageRecord &edited);
    static void remove(ResultRowReader &context, const ImageRecord &part);
    // Reads the image row into the stub (not the full picture bytes) and its note's name.
    static void fill(ResultRowReader &context, ImageRecord &part);

    // True when the edited picture bytes must be written: present, and not the
    // stored record's bytes (a different content, or no stored bytes at all).
    static bool pictureChanged(const ImageRecord &stored, const ImageRecord &edited);
};

} // namespace quillmere
