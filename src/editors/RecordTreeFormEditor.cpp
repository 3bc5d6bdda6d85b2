#include "editors/RecordTreeFormEditor.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "model/ImageRecord.h"
#include "model/LookupGroupMember.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedImageItemC.h"
#include "pages/DelegatingDetailsPage.h"
#include "pages/RecordPicturesPage.h"
#include "pages/EntryViewersPage.h"
#include "pages/OrderedChildListPage.h"
#include "pages/TreeEditorFifthPage.h"
#include "persistence/ChangeDaoConstants.h"
#include "platform/base/EventAdmin.h"

#include <stdexcept>

namespace quillmere {

namespace {

// The record of the list with the id, or null.
template<typename T>
std::shared_ptr<T> withId(const RecordList<T> &list, const std::optional<int32_t> &id)
{
    if (!list || !id)
        return nullptr;
    for (const auto &element : *list)
        if (element && element->getId() == id)
            return element;
    return nullptr;
}

template<typename T, typename Name>
bool renamedIn(const RecordList<T> &baseline, const RecordList<T> &working, Name name)
{
    if (!working)
        return false;
    for (const auto &element : *working) {
        if (!element)
            continue;
        const auto stored = withId(baseline, element->getId());
        if (stored && name(*stored) != name(*element))
            return true;
    }
    return false;
}

std::optional<QString> pictureName(const PositionedImageItemC &entry)
{
    return entry.getImage() ? entry.getImage()->getName() : std::nullopt;
}

} // namespace

RecordTreeFormEditor::RecordTreeFormEditor()
    : RecordFormEditor(RecordRegistry::TOPIC_COMPOSITE_RECORD)
{ }

void RecordTreeFormEditor::addPages()
{
    EditorRecordModel *model = getModel();
    addPageLogged("EntryViewersPage", [this, model] {
        return new EntryViewersPage(
            this, model, getKeyListener(), getMouseListener(), getFocusListener());
    });
    addPageLogged("DelegatingDetailsPage", [this, model] {
        return new DelegatingDetailsPage(
            this, model, getKeyListener(), getMouseListener(), getFocusListener());
    });
    addPageLogged("RecordPicturesPage", [this, model] {
        return new RecordPicturesPage(this, model->getWorkingCopy(),
            [model] { model->updateDirty(); }, getKeyListener(), getMouseListener(),
            getFocusListener());
    });
    addPageLogged("OrderedChildListPage", [this, model] {
        return new OrderedChildListPage(
            this, model, getKeyListener(), getMouseListener(), getFocusListener());
    });
    addPageLogged("TreeEditorFifthPage", [this, model] {
        return new TreeEditorFifthPage(
            this, model, getKeyListener(), getMouseListener(), getFocusListener());
    });
}

QString RecordTreeFormEditor::computePartName() const
{
    return getModel()->getWorkingCopy()->getName().value_or(QString());
}

void RecordTreeFormEditor::saveRecord(ResultRowReader &connection)
{
    // The registry files a composite record under its member; one without a
    // member could be stored but never listed again, so it is not saved.
    if (!getModel()->getWorkingCopy()->getGroupMember())
        throw std::invalid_argument(tr("Choose a member before saving the record.").toStdString());
    ChangeDaoConstants::get().ANCHOR_CHANGE_DAO.save(
        connection, getModel()->getBaseline(), getModel()->getWorkingCopy());
}

void RecordTreeFormEditor::publishSaved()
{
    EditorRecordModel *model = getModel();
    model->getLookup()->updateCompositeRecord(model->getWorkingCopy());
    if (!renamedInTree(*model->getBaseline(), *model->getWorkingCopy()))
        return;
    AppActivator *activator = AppActivator::getDefault();
    const auto id = model->getWorkingCopy()->getId();
    if (!activator || !id)
        return;
    activator->getEventAdmin().sendEvent({ QString::fromLatin1(AppConstants::TOPIC_TREE_SAVED_PREFIX)
            + QString::number(*id),
        {} });
}

bool RecordTreeFormEditor::renamedInTree(
    const CompositeRecord &baseline, const CompositeRecord &working)
{
    const auto groupName = [](const NamedGroupRecord &group) { return group.getName(); };
    if (renamedIn(baseline.getGroups(), working.getGroups(), groupName))
        return true;
    const auto recordName = [](const NamedLookupRecord &record) { return record.getName(); };
    if (const auto groups = working.getGroups()) {
        for (const auto &group : *groups) {
            if (!group)
                continue;
            const auto stored = withId(baseline.getGroups(), group->getId());
            if (!stored)
                continue;
            if (renamedIn(stored->getGroupItems(), group->getGroupItems(), pictureName)
                || renamedIn(stored->getLookupRecords(), group->getLookupRecords(), recordName))
                return true;
        }
    }
    return false;
}

} // namespace quillmere
