#include "editors/RecordWorkingCopy.h"

#include "model/CaptionedImageRecord.h"
#include "model/ImageRecord.h"
#include "persistence/ChangeDaoConstants.h"

namespace quillmere {

RecordWorkingCopy::RecordWorkingCopy(platform::FormEditor &editor)
    : RecordEditContext(editor)
{
    reload();
}

RecordWorkingCopy::RecordPtr RecordWorkingCopy::read(ResultRowReader &connection, int32_t id) const
{
    return ChangeDaoConstants::get().COMPOSITE_CHANGE_DAO.load(connection, id, *registry());
}

void RecordWorkingCopy::clearTransient(DetailProfileRecord &record) const
{
    if (const auto &picture = record.getFirstPart())
        picture->setImageData(std::nullopt);
    if (const auto &items = record.getSecondItems()) {
        for (const auto &item : *items) {
            if (item && item->getImage())
                item->getImage()->setImageData(std::nullopt);
        }
    }
}

} // namespace quillmere
