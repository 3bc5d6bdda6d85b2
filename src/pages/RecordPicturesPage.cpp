#include "pages/RecordPicturesPage.h"

namespace quillmere {

namespace {

QString savedTopic(const CompositeRecord &record)
{
    const auto id = record.getId();
    return QLatin1String(AppConstants::TOPIC_TREE_SAVED_PREFIX)
        + (id ? QString::number(*id) : QStringLiteral("null"));
}

} // namespace

RecordPicturesPage::RecordPicturesPage(platform::FormEditor *editor,
    std::shared_ptr<CompositeRecord> record, std::function<void()> updateDirty,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : PictureListPage(editor, PAGE_ID, tr("Pictures"), record, std::move(updateDirty),
        keyListener, mouseListener, focusListener,
        Kind {
            [](const CompositeRecord &owner) { return owner.getImageItems(); },
            [](CompositeRecord &owner, List items) { owner.setImageItems(std::move(items)); },
            [](std::shared_ptr<ImageRecord> image, const CompositeRecord &owner, int position) {
                auto item = std::make_shared<PositionedImageItemC>();
                item->setImage(std::move(image));
                item->setParentId(owner.getId());
                item->setPosition(position);
                return item;
            },
            "CompositeRecord/", AppConstants::ITEMS_KIND_IMAGES, false,
            tr("Record") + tr(": ") + tr("Pictures"), tr("Pictures"),
            tr("The pictures of the record, in the order they are shown."), tr("Picture"),
            tr("The selected picture, its name and its description."),
            AppConstants::translated(AppConstants::LABEL_DESCRIPTION),
        },
        savedTopic(*record))
{ }

} // namespace quillmere
