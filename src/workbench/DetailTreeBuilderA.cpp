/*
 * Loads one text details record by its id and lays it out as a single node with five text
 * properties. The registry and the writer passed in are not needed, since the writer's static
 * functions do the work.
 */
#include "workbench/DetailTreeBuilderA.h"

#include "core/RecordDaoConstants.h"
#include "model/TextDetailsRecord.h"

namespace quillmere {

using W = DetailTreeWriter;

std::shared_ptr<TextDetailsRecord> DetailTreeBuilderA::load(
    ResultRowReader &connection, const RecordRegistry &, int32_t id) const
{
    return RecordDaoConstants::get().MULTI_TEXT_RECORD_DAO.findFirst(connection, id);
}

void DetailTreeBuilderA::layOut(const DetailTreeWriter &, const DetailTreeWriter::Node &root,
    const TextDetailsRecord &record) const
{
    // A record without a name still gets its node, with an empty label, because the texts hang
    // below it.
    const auto node
        = W::add(root, record.getName().value_or(QString()), AppConstants::DETAIL_TAG_RECORD);
    W::property(node, AppConstants::DETAIL_TEXT_DETAILS_TEXT1, record.getText1());
    W::property(node, AppConstants::DETAIL_TEXT_DETAILS_TEXT2, record.getText2());
    W::property(node, AppConstants::DETAIL_TEXT_DETAILS_TEXT3, record.getText3());
    W::property(node, AppConstants::DETAIL_TEXT_DETAILS_TEXT4, record.getText4());
    W::property(node, AppConstants::DETAIL_TEXT_DETAILS_TEXT5, record.getText5());
}

} // namespace quillmere
