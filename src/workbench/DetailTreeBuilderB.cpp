/*
 * Loads a text profile record by its id and lays it out as one record node with a child line for
 * each value that is present. layOut() uses only static functions of DetailTreeWriter and leaves
 * its writer parameter unnamed, so neither the unit nor the date preference affects this tree.
 */
#include "workbench/DetailTreeBuilderB.h"

#include "core/RecordDaoConstants.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/TextProfileRecord.h"

namespace quillmere {

using W = DetailTreeWriter;

std::shared_ptr<TextProfileRecord> DetailTreeBuilderB::load(
    ResultRowReader &connection, const RecordRegistry &, int32_t id) const
{
    // The id is enough for this lookup, so the registry parameter stays unnamed.
    return RecordDaoConstants::get().RECORD_STORE_DAO.findById(connection, id);
}

void DetailTreeBuilderB::layOut(const DetailTreeWriter &, const DetailTreeWriter::Node &root,
    const TextProfileRecord &record) const
{
    using C = AppConstants;
    // A record without a name still gets its node, with an empty text, because the properties
    // below need a parent to hang on.
    const auto node = W::add(root, record.getName().value_or(QString()), C::DETAIL_TAG_RECORD);
    W::property(node, C::DETAIL_TEXT_PROFILE_SECOND_TEXT, record.getSecondText());
    W::property(node, C::DETAIL_TEXT_PROFILE_NINTH_TEXT, record.getNinthText());
    // A number of 0 is a value and gets its line; only an absent number is left out.
    W::property(node, C::DETAIL_TEXT_PROFILE_FIFTH_NUMBER, record.getFifthNumber());
    W::property(node, C::DETAIL_TEXT_PROFILE_FIRST_NUMBER, record.getFirstNumber());
    W::property(node, C::DETAIL_TEXT_PROFILE_SECOND_NUMBER, record.getSecondNumber());
    W::property(node, C::DETAIL_TEXT_PROFILE_THIRD_TEXT, record.getThirdText());
    W::property(node, C::DETAIL_TEXT_PROFILE_FOURTH_TEXT, record.getFourthText());
    W::property(node, C::DETAIL_TEXT_PROFILE_FIFTH_TEXT, record.getFifthText());
    W::property(node, C::DETAIL_TEXT_PROFILE_SIXTH_TEXT, record.getSixthText());
    W::property(node, C::DETAIL_TEXT_PROFILE_SEVENTH_TEXT, record.getSeventhText());
    W::property(node, C::DETAIL_TEXT_PROFILE_EIGHTH_TEXT, record.getEighthText());
    W::property(node, C::DETAIL_TEXT_PROFILE_THIRD_NUMBER, record.getThirdNumber());
    W::property(node, C::DETAIL_TEXT_PROFILE_FOURTH_NUMBER, record.getFourthNumber());
    W::property(node, C::DETAIL_TEXT_PROFILE_FIRST_AMOUNT, record.getFirstAmount());
    W::property(node, C::DETAIL_TEXT_PROFILE_SECOND_AMOUNT, record.getSecondAmount());
    // nameOf() turns both a missing part and a part without a name into an absent text, and
    // property() then adds no line.
    W::property(node, C::DETAIL_TEXT_PROFILE_NOTE, W::nameOf(record.getFirstPart()));
    W::property(node, C::DETAIL_TEXT_PROFILE_PICTURE, W::nameOf(record.getSecondPart()));
    W::flag(node, C::DETAIL_TEXT_PROFILE_FIRST_FLAG, record.getFirstFlag());
}

} // namespace quillmere
