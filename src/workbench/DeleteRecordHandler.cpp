/*
 * Turns the first selected tree node into a prepared deletion and carries it out once the user
 * agrees. deletionFor() tests the element against one node class after another and returns the
 * label, the database step and the registry step as one value, or nothing for an element it does
 * not serve. isEnabled() only asks whether there is such a value, while execute() uses its parts
 * in order: the label for the question, the statements inside a unit of work, the announcement
 * after the commit. A database error ends the run before the announcement.
 */
#include "workbench/DeleteRecordHandler.h"

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "core/UnitOfWork.h"
#include "model/AppConstants.h"
#include "model/CompositeRecordNode.h"
#include "model/DetailProfileRecordNode.h"
#include "model/EntryRecordNode.h"
#include "model/FlaggedLookupCNode.h"
#include "model/ItemListANode.h"
#include "model/ItemListBNode.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordNode.h"
#include "persistence/ChangeDaoConstants.h"
#include "platform/base/Errors.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/workbench/HandlerUtil.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

#include <functional>
#include <optional>

namespace quillmere {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = platform::logger("quillmere.workbench.DeleteRecordHandler");
    return instance;
}

// SQLite's extended result code of a violated foreign key.
constexpr int FOREIGN_KEY_FAILED = 787;

// What deleting one selected node takes: its label for the messages, the
// statements, and the registry's announcement after the commit.
struct Deletion
{
    // Kept with the steps, so the question, the error messages and the log name the record alike.
    QString label;
    // Runs between the opening of the unit of work and its commit; an SqlError thrown here skips
    // the commit.
    std::function<void(ResultRowReader &)> remove;
    // Like the step above, it holds the record by shared pointer, so the record lives on until
    // both steps are done with it.
    std::function<void(RecordRegistry &)> announce;
};

// The record the registry holds under the id of the node's record, else the
// node's own record; null when the element is not a node of that class.
template<typename Node, typename Record>
std::shared_ptr<Record> heldRecord(const platform::Object &element, const RecordIdMap<Record> &held)
{
    // The cast doubles as the class test: null lets deletionFor() go on to the next node class.
    const auto *node = dynamic_cast<const Node *>(&element);
    if (!node || !node->getRecord())
        return nullptr;
    // A record without an id, or with one that the registry does not hold, falls through to the
    // node's own copy.
    if (const auto id = node->getRecord()->getId()) {
        if (const auto found = held.find(*id); found != held.end())
            return found->second;
    }
    return node->getRecord();
}

// Building the value runs no statement and changes nothing in the registry, so isEnabled() can
// call this as a mere test. A new node class needs its own branch here, with a database step and a
// registry step that belong together.
std::optional<Deletion> deletionFor(const platform::Object &element, const RecordRegistry &registry)
{
    const auto &daos = RecordDaoConstants::get();
    const auto &changes = ChangeDaoConstants::get();
    const auto *node = dynamic_cast<const ModelNode *>(&element);
    if (!node)
        return std::nullopt;
    const QString label = node->getLabel();

    if (auto record = heldRecord<EntryRecordNode>(element, registry.getEntryRecordMap()))
        return Deletion { label,
            [&changes, record](
                ResultRowReader &c) { changes.CHILD_COLLECTION_SYNC.remove(c, *record); },
            [record](RecordRegistry &r) { r.removeEntryRecord(record); } };
    if (auto record = heldRecord<CompositeRecordNode>(element, registry.getCompositeRecordMap()))
        return Deletion { label,
            [&changes, record](
                ResultRowReader &c) { changes.ANCHOR_CHANGE_DAO.remove(c, *record); },
            [record](RecordRegistry &r) { r.removeCompositeRecord(record); } };
    // The DAO names do not follow the record names: COMPOSITE_CHANGE_DAO removes the detail
    // profile, while the composite record above goes through ANCHOR_CHANGE_DAO.
    if (auto record
        = heldRecord<DetailProfileRecordNode>(element, registry.getDetailProfileRecordMap()))
        return Deletion { label,
            [&changes, record](
                ResultRowReader &c) { changes.COMPOSITE_CHANGE_DAO.remove(c, *record); },
            [record](RecordRegistry &r) { r.removeDetailProfileRecord(record); } };
    if (auto record
        = heldRecord<TextDetailsRecordNode>(element, registry.getTextDetailsRecordMap()))
        return Deletion { label,
            [&daos, record](ResultRowReader &c) { daos.MULTI_TEXT_RECORD_DAO.remove(c, *record); },
            [record](RecordRegistry &r) { r.removeTextDetailsRecord(record); } };
    if (auto record
        = heldRecord<TextProfileRecordNode>(element, registry.getTextProfileRecordMap()))
        return Deletion { label,
            [&daos, record](
                ResultRowReader &c) { daos.RECORD_STORE_DAO.deleteWithParts(c, *record); },
            [record](RecordRegistry &r) { r.removeTextProfileRecord(record); } };
    if (auto record = heldRecord<ItemListANode>(element, registry.getItemListAMap()))
        return Deletion { label,
            [&changes, record](
                ResultRowReader &c) { changes.ILLUSTRATED_CHANGE_DAO.remove(c, *record); },
            [record](RecordRegistry &r) { r.removeItemListA(record); } };
    if (auto record = heldRecord<ItemListBNode>(element, registry.getItemListBMap()))
        return Deletion { label,
            [&daos, record](ResultRowReader &c) {
                // This DAO takes the id, where the other branches pass the record itself.
                daos.ITEM_LIST_B_DAO.deleteWithChildren(c, record->getId());
            },
            [record](RecordRegistry &r) { r.removeItemListB(record); } };
    // The registry takes changes of this lookup as two lists; the first stays empty and the second
    // holds the removed record.
    if (auto record = heldRecord<FlaggedLookupCNode>(element, registry.getFlaggedLookupCMap()))
        return Deletion { label,
            [&daos, record](ResultRowReader &c) { daos.FLAGGED_LOOKUP_C_DAO.remove(c, *record); },
            [record](RecordRegistry &r) { r.applyFlaggedLookupCChanges({}, { record }); } };
    return std::nullopt;
}

} // namespace

bool DeleteRecordHandler::isEnabled(const platform::EvaluationContext &context) const
{
    const platform::ObjectPtr element = platform::HandlerUtil::getFirstSelectedElement(context);
    const AppActivator *activator = AppActivator::getDefault();
    // The order of the tests matters: the element and the registry are dereferenced only after
    // both are known to be there.
    return element && activator && activator->getRecordRegistry()
        && deletionFor(*element, *activator->getRecordRegistry());
}

void DeleteRecordHandler::execute(const platform::ExecutionEvent &event)
{
    const auto selection = platform::HandlerUtil::getCurrentStructuredSelection(event);
    if (!selection)
        return;
    const platform::ObjectPtr element = selection->getFirstElement();
    if (!element)
        return;
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return;
    // The local copy of the pointer keeps the registry alive while the dialogs are open, so the
    // announcement reaches the same registry that the record was looked up in.
    const std::shared_ptr<RecordRegistry> registry = activator->getRecordRegistry();
    const std::optional<Deletion> deletion = deletionFor(*element, *registry);
    if (!deletion)
        return;

    QWidget *window = platform::HandlerUtil::getActiveWorkbenchWindow(event);
    auto &dialogs = platform::DialogService::instance();
    const QString title = AppConstants::translated(AppConstants::DELETE_RECORD_TITLE);
    // Nothing has been changed up to here, so a refusal needs no undoing.
    if (!dialogs.openConfirm(window, title,
            AppConstants::translated(AppConstants::DELETE_RECORD_QUESTION).arg(deletion->label)))
        return;

    const auto connection = activator->getDataAccessHandle()->openConnection();
    try {
        UnitOfWork unit(*connection);
        deletion->remove(*connection);
        unit.commit();
    } catch (const platform::SqlError &error) {
        LOG4CXX_WARN(
            log(), "Deleting " << deletion->label.toStdString() << " failed: " << error.what());
        // This needs the extended code: 787 is 19 + 3 * 256, and the plain constraint code 19
        // would cover other violated constraints too.
        const bool referenced = error.nativeCode() == FOREIGN_KEY_FAILED;
        // The label and the error text go in with one arg() call, so a "%2" within the label is
        // not taken for a placeholder.
        dialogs.openError(window, title,
            referenced ? AppConstants::translated(AppConstants::DELETE_RECORD_REFERENCED)
                             .arg(deletion->label)
                       : AppConstants::translated(AppConstants::DELETE_RECORD_FAILED)
                             .arg(deletion->label, error.message()));
        return;
    }
    LOG4CXX_INFO(log(), "Deleted " << deletion->label.toStdString());
    deletion->announce(*registry);
}

} // namespace quillmere
