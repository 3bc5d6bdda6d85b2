#include "core/ConstantTextBuilder.h"

#include "core/ResultRowReader.h"
#include "core/SchemaVersionUpgrade.h"

#include <QString>

namespace quillmere {

namespace {

// Column names follow the record fields; "<field>_id" holds the id of a
// referenced or owned record. Booleans are INTEGER 0/1 (declared BOOLEAN),
// date-times INTEGER milliseconds (TIMESTAMP), calendar dates TEXT yyyy-MM-dd
// (DATE), one-character codes TEXT.
const std::vector<const char *> STATEMENTS = {
    // Parts shared by many records.
    "CREATE TABLE lookup_item (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)",
    "CREATE TABLE image_record (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "scaled_image_data BLOB, image_data BLOB, timestamp TIMESTAMP, "
    "lookup_item_id INTEGER REFERENCES lookup_item (id))",

    // Lookup lists.
    "CREATE TABLE flagged_lookup_a (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "first_flag BOOLEAN, second_flag BOOLEAN)",
    "CREATE TABLE flagged_lookup_b (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "first_flag BOOLEAN, second_flag BOOLEAN)",
    "CREATE TABLE flagged_lookup_c (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "first_flag BOOLEAN, second_flag BOOLEAN)",
    "CREATE TABLE flagged_lookup_d (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "first_flag BOOLEAN, second_flag BOOLEAN)",
    "CREATE TABLE flagged_lookup_e (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "first_flag BOOLEAN, second_flag BOOLEAN)",
    "CREATE TABLE flagged_lookup_f (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "first_flag BOOLEAN, second_flag BOOLEAN)",
    "CREATE TABLE flagged_lookup_g (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "first_flag BOOLEAN, second_flag BOOLEAN)",
    "CREATE TABLE coded_flagged_lookup (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "code TEXT, flag BOOLEAN)",
    "CREATE TABLE simple_lookup_a (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)",
    "CREATE TABLE simple_lookup_b (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)",
    // built_in_key: the key a built-in group was created with; NULL for the user's groups.
    "CREATE TABLE lookup_group (id INTEGER PRIMARY KEY AUTOINCREMENT, built_in_key INTEGER, "
    "name TEXT, first_flag BOOLEAN, second_flag BOOLEAN)",
    // number: the group the member belongs to.
    "CREATE TABLE lookup_group_member (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "number INTEGER REFERENCES lookup_group (id), first_flag BOOLEAN, second_flag BOOLEAN)",

    // Single values of the database.
    "CREATE TABLE stored_text (id INTEGER PRIMARY KEY, value TEXT)",
    "CREATE TABLE schema_version (id INTEGER PRIMARY KEY CHECK (id = 1), version TEXT NOT NULL)",

    "CREATE TABLE named_code_record (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "linked_record_id INTEGER REFERENCES flagged_lookup_g (id), first_code TEXT, "
    "second_code TEXT, third_code TEXT, number INTEGER, "
    "lookup_item_id INTEGER REFERENCES lookup_item (id), calendar_date DATE)",

    // Item lists; an entry's number is the id of its list.
    "CREATE TABLE item_list_b (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "lookup_item_id INTEGER REFERENCES lookup_item (id), "
    "image_id INTEGER REFERENCES image_record (id), flag BOOLEAN)",
    "CREATE TABLE item_list_entry_b (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "number INTEGER REFERENCES item_list_b (id), key_text TEXT, text TEXT, position INTEGER)",
    "CREATE TABLE text_profile_record (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "second_text TEXT, first_number INTEGER, second_number INTEGER, third_text TEXT, "
    "fourth_text TEXT, fifth_text TEXT, sixth_text TEXT, seventh_text TEXT, eighth_text TEXT, "
    "third_number INTEGER, fourth_number INTEGER, first_amount DOUBLE, second_amount DOUBLE, "
    "first_flag BOOLEAN, second_flag BOOLEAN, ninth_text TEXT, fifth_number INTEGER, "
    "first_part_id INTEGER REFERENCES lookup_item (id), "
    "second_part_id INTEGER REFERENCES image_record (id), third_flag BOOLEAN)",
    "CREATE TABLE item_list_a (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "lookup_item_id INTEGER REFERENCES lookup_item (id), "
    "image_id INTEGER REFERENCES image_record (id), flag BOOLEAN)",
    "CREATE TABLE item_list_entry_a (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "number INTEGER REFERENCES item_list_a (id), "
    "linked_record_id INTEGER REFERENCES text_profile_record (id), position INTEGER)",
    "CREATE TABLE text_details_record (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "text1 TEXT, text2 TEXT, text3 TEXT, text4 TEXT, text5 TEXT, text6 TEXT, text7 TEXT, "
    "text8 TEXT, text9 TEXT, text10 TEXT, text11 TEXT, text12 TEXT, flag BOOLEAN)",

    // Detail profiles and their children.
    "CREATE TABLE detail_profile_record (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "first_link_id INTEGER REFERENCES flagged_lookup_c (id), "
    "second_link_id INTEGER REFERENCES flagged_lookup_d (id), "
    "third_link_id INTEGER REFERENCES flagged_lookup_e (id), second_text TEXT, third_text TEXT, "
    "fourth_text TEXT, fifth_text TEXT, sixth_text TEXT, first_flag BOOLEAN, "
    "second_flag BOOLEAN, first_number INTEGER, second_number INTEGER, third_number INTEGER, "
    "fourth_number INTEGER, fifth_number INTEGER, sixth_number INTEGER, seventh_number INTEGER, "
    "fourth_link_id INTEGER REFERENCES coded_flagged_lookup (id), "
    "third_flag BOOLEAN, first_part_id INTEGER REFERENCES image_record (id), "
    "second_part_id INTEGER REFERENCES lookup_item (id), fourth_flag BOOLEAN)",
    // A link's id is a number the saving code gives, possibly none; a link is found
    // by its parent and linked record, and the table keeps a row key of its own.
    "CREATE TABLE record_link (row_id INTEGER PRIMARY KEY AUTOINCREMENT, id INTEGER, "
    "parent_id INTEGER REFERENCES detail_profile_record (id), "
    "linked_record_id INTEGER REFERENCES detail_profile_record (id), "
    "coded_lookup_id INTEGER REFERENCES coded_flagged_lookup (id), value REAL)",
    "CREATE TABLE captioned_image_record (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES detail_profile_record (id), position INTEGER, "
    "caption_id INTEGER REFERENCES lookup_item (id), "
    "image_id INTEGER REFERENCES image_record (id))",

    // Composite records and their children.
    "CREATE TABLE composite_record (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "second_text TEXT, group_member_id INTEGER REFERENCES lookup_group_member (id), "
    "group_id INTEGER REFERENCES lookup_group (id), first_value DOUBLE, second_value DOUBLE, "
    "first_flag BOOLEAN, second_flag BOOLEAN, third_text TEXT, fourth_text TEXT, "
    "lookup_item_id INTEGER REFERENCES lookup_item (id), number INTEGER)",
    "CREATE TABLE composite_link_item (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES composite_record (id), name TEXT, number INTEGER, "
    "flagged_lookup_id INTEGER REFERENCES flagged_lookup_a (id), "
    "lookup_item_id INTEGER REFERENCES lookup_item (id))",
    "CREATE TABLE composite_measure_item (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES composite_record (id), first_value DOUBLE, "
    "second_value DOUBLE, flagged_lookup_id INTEGER REFERENCES flagged_lookup_f (id), "
    "lookup_item_id INTEGER REFERENCES lookup_item (id))",
    "CREATE TABLE named_group_record (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES composite_record (id), name TEXT, number INTEGER, "
    "flagged_lookup_id INTEGER REFERENCES flagged_lookup_b (id), "
    "lookup_item_id INTEGER REFERENCES lookup_item (id))",
    "CREATE TABLE named_lookup_record (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES named_group_record (id), name TEXT, number INTEGER, "
    "lookup_item_id INTEGER REFERENCES lookup_item (id), "
    "image_id INTEGER REFERENCES image_record (id))",
    "CREATE TABLE positioned_image_item_c (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES composite_record (id), "
    "group_id INTEGER REFERENCES named_group_record (id), position INTEGER, "
    "image_id INTEGER REFERENCES image_record (id))",

    // Entries and their nine child lists.
    "CREATE TABLE entry_record (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "related_record_id INTEGER REFERENCES composite_record (id), first_date TIMESTAMP, "
    "second_date TIMESTAMP, third_date TIMESTAMP, fourth_date TIMESTAMP)",
    // first_number: the entry; second_number: the position; small_number: the one-letter code.
    "CREATE TABLE dated_measure_record (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "first_number INTEGER REFERENCES entry_record (id), second_number INTEGER, "
    "small_number TEXT, date TIMESTAMP, value DOUBLE)",
    "CREATE TABLE entry_dated_link_item (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES entry_record (id), position INTEGER, "
    "linked_record_id INTEGER REFERENCES simple_lookup_a (id), date TIMESTAMP)",
    "CREATE TABLE entry_lookup_set_item (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES entry_record (id), text TEXT, position INTEGER, "
    "first_date TIMESTAMP, second_date TIMESTAMP, "
    "first_lookup_id INTEGER REFERENCES lookup_item (id), "
    "second_lookup_id INTEGER REFERENCES lookup_item (id), "
    "third_lookup_id INTEGER REFERENCES lookup_item (id))",
    "CREATE TABLE entry_labelled_date_item (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES entry_record (id), text TEXT, position INTEGER, "
    "date TIMESTAMP, lookup_item_id INTEGER REFERENCES lookup_item (id))",
    "CREATE TABLE entry_coded_span_item (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES entry_record (id), position INTEGER, "
    "linked_record_id INTEGER REFERENCES simple_lookup_b (id), first_date TIMESTAMP, "
    "second_date TIMESTAMP, text TEXT, code TEXT)",
    "CREATE TABLE entry_lookup_link_item (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES entry_record (id), "
    "lookup_item_id INTEGER REFERENCES lookup_item (id), amount INTEGER)",
    // first_number: the entry.
    "CREATE TABLE positioned_link_record (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "first_number INTEGER REFERENCES entry_record (id), name TEXT, position INTEGER, "
    "first_date TIMESTAMP, second_date TIMESTAMP, "
    "first_link_id INTEGER REFERENCES named_group_record (id), "
    "second_link_id INTEGER REFERENCES named_lookup_record (id), "
    "third_link_id INTEGER REFERENCES item_list_a (id), "
    "fourth_link_id INTEGER REFERENCES item_list_b (id), "
    "fifth_link_id INTEGER REFERENCES detail_profile_record (id), "
    "first_part_id INTEGER REFERENCES image_record (id), second_number INTEGER, "
    "third_number INTEGER, fourth_number INTEGER, fifth_number INTEGER, sixth_number INTEGER, "
    "second_part_id INTEGER REFERENCES lookup_item (id))",
    // number: the positioned link record holding the text.
    "CREATE TABLE keyed_text_record (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "number INTEGER REFERENCES positioned_link_record (id), key_text TEXT, text TEXT)",
    "CREATE TABLE entry_measure_item (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES entry_record (id), date TIMESTAMP, "
    "first_link_id INTEGER REFERENCES positioned_link_record (id), "
    "second_link_id INTEGER REFERENCES flagged_lookup_f (id), first_measure DOUBLE, "
    "second_measure REAL, third_measure REAL, text TEXT, number INTEGER, sequence INTEGER, "
    "lookup_item_id INTEGER REFERENCES lookup_item (id))",
    "CREATE TABLE positioned_image_item_a (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES entry_measure_item (id), position INTEGER, "
    "image_id INTEGER REFERENCES image_record (id))",
    "CREATE TABLE positioned_image_item_b (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "parent_id INTEGER REFERENCES entry_record (id), "
    "image_id INTEGER REFERENCES image_record (id), position INTEGER)",
};

// One index on the owner column of every child table, and on every column that
// refers to a row deleted with its owner, so that loading and deleting one
// record (with the foreign-key checks of its deletes) never scans a whole table.
const std::vector<const char *> OWNER_INDEXES = {
    "CREATE INDEX IF NOT EXISTS lookup_group_member_number ON lookup_group_member (number)",
    "CREATE INDEX IF NOT EXISTS item_list_entry_b_number ON item_list_entry_b (number)",
    "CREATE INDEX IF NOT EXISTS item_list_entry_a_number ON item_list_entry_a (number)",
    "CREATE INDEX IF NOT EXISTS record_link_parent_id ON record_link (parent_id)",
    "CREATE INDEX IF NOT EXISTS captioned_image_record_parent_id ON captioned_image_record "
    "(parent_id)",
    "CREATE INDEX IF NOT EXISTS composite_link_item_parent_id ON composite_link_item (parent_id)",
    "CREATE INDEX IF NOT EXISTS composite_measure_item_parent_id ON composite_measure_item "
    "(parent_id)",
    "CREATE INDEX IF NOT EXISTS named_group_record_parent_id ON named_group_record (parent_id)",
    "CREATE INDEX IF NOT EXISTS named_lookup_record_parent_id ON named_lookup_record (parent_id)",
    "CREATE INDEX IF NOT EXISTS positioned_image_item_c_parent_id ON positioned_image_item_c "
    "(parent_id)",
    "CREATE INDEX IF NOT EXISTS positioned_image_item_c_group_id ON positioned_image_item_c "
    "(group_id)",
    "CREATE INDEX IF NOT EXISTS dated_measure_record_first_number ON dated_measure_record "
    "(first_number)",
    "CREATE INDEX IF NOT EXISTS entry_dated_link_item_parent_id ON entry_dated_link_item "
    "(parent_id)",
    "CREATE INDEX IF NOT EXISTS entry_lookup_set_item_parent_id ON entry_lookup_set_item "
    "(parent_id)",
    "CREATE INDEX IF NOT EXISTS entry_labelled_date_item_parent_id ON entry_labelled_date_item "
    "(parent_id)",
    "CREATE INDEX IF NOT EXISTS entry_coded_span_item_parent_id ON entry_coded_span_item "
    "(parent_id)",
    "CREATE INDEX IF NOT EXISTS entry_lookup_link_item_parent_id ON entry_lookup_link_item "
    "(parent_id)",
    "CREATE INDEX IF NOT EXISTS positioned_link_record_first_number ON positioned_link_record "
    "(first_number)",
    "CREATE INDEX IF NOT EXISTS keyed_text_record_number ON keyed_text_record (number)",
    "CREATE INDEX IF NOT EXISTS entry_measure_item_parent_id ON entry_measure_item (parent_id)",
    "CREATE INDEX IF NOT EXISTS positioned_image_item_a_parent_id ON positioned_image_item_a "
    "(parent_id)",
    "CREATE INDEX IF NOT EXISTS positioned_image_item_b_parent_id ON positioned_image_item_b "
    "(parent_id)",
    // The columns that refer to a record deleted with its owner (notes, pictures,
    // link records and the records that links point at).
    "CREATE INDEX IF NOT EXISTS image_record_lookup_item_id ON image_record (lookup_item_id)",
    "CREATE INDEX IF NOT EXISTS named_code_record_lookup_item_id ON named_code_record "
    "(lookup_item_id)",
    "CREATE INDEX IF NOT EXISTS item_list_b_image_id ON item_list_b (image_id)",
    "CREATE INDEX IF NOT EXISTS item_list_b_lookup_item_id ON item_list_b (lookup_item_id)",
    "CREATE INDEX IF NOT EXISTS text_profile_record_second_part_id ON text_profile_record "
    "(second_part_id)",
    "CREATE INDEX IF NOT EXISTS text_profile_record_first_part_id ON text_profile_record "
    "(first_part_id)",
    "CREATE INDEX IF NOT EXISTS item_list_a_image_id ON item_list_a (image_id)",
    "CREATE INDEX IF NOT EXISTS item_list_a_lookup_item_id ON item_list_a (lookup_item_id)",
    "CREATE INDEX IF NOT EXISTS item_list_entry_a_linked_record_id ON item_list_entry_a "
    "(linked_record_id)",
    "CREATE INDEX IF NOT EXISTS detail_profile_record_second_part_id ON detail_profile_record "
    "(second_part_id)",
    "CREATE INDEX IF NOT EXISTS detail_profile_record_first_part_id ON detail_profile_record "
    "(first_part_id)",
    "CREATE INDEX IF NOT EXISTS record_link_linked_record_id ON record_link (linked_record_id)",
    "CREATE INDEX IF NOT EXISTS captioned_image_record_image_id ON captioned_image_record "
    "(image_id)",
    "CREATE INDEX IF NOT EXISTS captioned_image_record_caption_id ON captioned_image_record "
    "(caption_id)",
    "CREATE INDEX IF NOT EXISTS composite_record_lookup_item_id ON composite_record "
    "(lookup_item_id)",
    "CREATE INDEX IF NOT EXISTS composite_link_item_lookup_item_id ON composite_link_item "
    "(lookup_item_id)",
    "CREATE INDEX IF NOT EXISTS composite_measure_item_lookup_item_id ON composite_measure_item "
    "(lookup_item_id)",
    "CREATE INDEX IF NOT EXISTS named_group_record_lookup_item_id ON named_group_record "
    "(lookup_item_id)",
    "CREATE INDEX IF NOT EXISTS named_lookup_record_image_id ON named_lookup_record (image_id)",
    "CREATE INDEX IF NOT EXISTS named_lookup_record_lookup_item_id ON named_lookup_record "
    "(lookup_item_id)",
    "CREATE INDEX IF NOT EXISTS positioned_image_item_c_image_id ON positioned_image_item_c "
    "(image_id)",
    "CREATE INDEX IF NOT EXISTS entry_record_related_record_id ON entry_record (related_record_id)",
    "CREATE INDEX IF NOT EXISTS entry_lookup_set_item_third_lookup_id ON entry_lookup_set_item "
    "(third_lookup_id)",
    "CREATE INDEX IF NOT EXISTS entry_lookup_set_item_second_lookup_id ON entry_lookup_set_item "
    "(second_lookup_id)",
    "CREATE INDEX IF NOT EXISTS entry_lookup_set_item_first_lookup_id ON entry_lookup_set_item "
    "(first_lookup_id)",
    "CREATE INDEX IF NOT EXISTS entry_labelled_date_item_lookup_item_id ON "
    "entry_labelled_date_item (lookup_item_id)",
    "CREATE INDEX IF NOT EXISTS entry_lookup_link_item_lookup_item_id ON entry_lookup_link_item "
    "(lookup_item_id)",
    "CREATE INDEX IF NOT EXISTS positioned_link_record_second_part_id ON positioned_link_record "
    "(second_part_id)",
    "CREATE INDEX IF NOT EXISTS positioned_link_record_first_part_id ON positioned_link_record "
    "(first_part_id)",
    "CREATE INDEX IF NOT EXISTS positioned_link_record_fifth_link_id ON positioned_link_record "
    "(fifth_link_id)",
    "CREATE INDEX IF NOT EXISTS positioned_link_record_fourth_link_id ON positioned_link_record "
    "(fourth_link_id)",
    "CREATE INDEX IF NOT EXISTS positioned_link_record_third_link_id ON positioned_link_record "
    "(third_link_id)",
    "CREATE INDEX IF NOT EXISTS positioned_link_record_second_link_id ON positioned_link_record "
    "(second_link_id)",
    "CREATE INDEX IF NOT EXISTS positioned_link_record_first_link_id ON positioned_link_record "
    "(first_link_id)",
    "CREATE INDEX IF NOT EXISTS entry_measure_item_lookup_item_id ON entry_measure_item "
    "(lookup_item_id)",
    "CREATE INDEX IF NOT EXISTS entry_measure_item_first_link_id ON entry_measure_item "
    "(first_link_id)",
    "CREATE INDEX IF NOT EXISTS positioned_image_item_a_image_id ON positioned_image_item_a "
    "(image_id)",
    "CREATE INDEX IF NOT EXISTS positioned_image_item_b_image_id ON positioned_image_item_b "
    "(image_id)",
};

} // namespace

const std::vector<const char *> &ConstantTextBuilder::statements()
{
    static const std::vector<const char *> all = [] {
        std::vector<const char *> statements = STATEMENTS;
        statements.insert(statements.end(), OWNER_INDEXES.begin(), OWNER_INDEXES.end());
        return statements;
    }();
    return all;
}

const std::vector<const char *> &ConstantTextBuilder::ownerIndexStatements()
{
    return OWNER_INDEXES;
}

void ConstantTextBuilder::createSchema(ResultRowReader &connection) const
{
    for (const char *statement : statements())
        connection.executeUpdate(QString::fromLatin1(statement));
    connection.executeUpdate(
        QStringLiteral("INSERT INTO schema_version (id, version) VALUES (1, ?)"),
        { QString::fromLatin1(SchemaVersionUpgrade::releaseVersion()) });
}

} // namespace quillmere
