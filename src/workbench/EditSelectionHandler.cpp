/*
 * Finds the editor that fits the selected tree element and opens it in the active page. The table
 * EDITOR_KINDS pairs a function that makes the editor input with an editor id, and both the
 * enablement test and the opening go through it. Control runs from execute() through
 * openSelection() to openElement(), where the first kind that yields an input decides. Supporting
 * another record means adding one row to the table.
 */
#include "workbench/EditSelectionHandler.h"

#include "model/AppConstants.h"
#include "model/CompositeRecordEditorInput.h"
#include "model/CompositeRecordNode.h"
#include "model/DetailProfileRecordEditorInput.h"
#include "model/DetailProfileRecordNode.h"
#include "model/EntryRecordEditorInput.h"
#include "model/EntryRecordNode.h"
#include "model/ItemListAEditorInput.h"
#include "model/ItemListANode.h"
#include "model/ItemListBEditorInput.h"
#include "model/ItemListBNode.h"
#include "model/TextDetailsRecordEditorInput.h"
#include "model/TextDetailsRecordNode.h"
#include "model/TextProfileRecordEditorInput.h"
#include "model/TextProfileRecordNode.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/workbench/HandlerUtil.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace quillmere {

namespace {

// The logger is created at the first call rather than during static initialization, and is then
// reused.
log4cxx::LoggerPtr log()
{
    static const auto instance = platform::logger("quillmere.EditSelectionHandler");
    return instance;
}

// The editor input of a node of kind Node, or null for another element. Name
// and tool tip are both the node's label.
template<typename Node, typename Input>
std::shared_ptr<platform::EditorInput> inputFor(const platform::ObjectPtr &element)
{
    // The cast gives null for a null element as well as for a node of another kind, so callers
    // need not check the element first.
    const auto node = std::dynamic_pointer_cast<Node>(element);
    if (!node)
        return nullptr;
    const QString label = node->getLabel();
    // The label is passed twice, once as the name and once as the tool tip.
    return std::make_shared<Input>(node->getRecord(), label, label);
}

struct EditorKind
{
    // Each instance of inputFor() has this same signature, which lets one table hold them all. A
    // null result means that the kind does not match.
    std::shared_ptr<platform::EditorInput> (*input)(const platform::ObjectPtr &);
    const char *editorId;
};

// Tested in this order; the first kind that matches is taken.
const EditorKind EDITOR_KINDS[] = {
    { inputFor<CompositeRecordNode, CompositeRecordEditorInput>,
        AppConstants::EDITOR_COMPOSITE_RECORD },
    { inputFor<EntryRecordNode, EntryRecordEditorInput>, AppConstants::EDITOR_ENTRY_RECORD },
    { inputFor<DetailProfileRecordNode, DetailProfileRecordEditorInput>,
        AppConstants::EDITOR_DETAIL_PROFILE_RECORD },
    { inputFor<TextDetailsRecordNode, TextDetailsRecordEditorInput>,
        AppConstants::EDITOR_TEXT_DETAILS_RECORD },
    { inputFor<TextProfileRecordNode, TextProfileRecordEditorInput>,
        AppConstants::EDITOR_TEXT_PROFILE_RECORD },
    { inputFor<ItemListANode, ItemListAEditorInput>, AppConstants::EDITOR_ITEM_LIST_A },
    { inputFor<ItemListBNode, ItemListBEditorInput>, AppConstants::EDITOR_ITEM_LIST_B },
};

} // namespace

void EditSelectionHandler::execute(const platform::ExecutionEvent &event)
{
    // A selection that is not structured, or none at all, ends the command without a message.
    if (const auto selection = platform::HandlerUtil::getCurrentStructuredSelection(event))
        openSelection(*selection, event);
}

bool EditSelectionHandler::isEnabled(const platform::EvaluationContext &context) const
{
    // Asks the same table that openElement() searches, so the command is enabled for just those
    // elements for which an editor kind can be found.
    return hasEditor(platform::HandlerUtil::getFirstSelectedElement(context));
}

bool EditSelectionHandler::hasEditor(const platform::ObjectPtr &element)
{
    // Makes an input for the test and discards it at once. Since this runs whenever the enabled
    // state is evaluated, creating an input should stay cheap and free of side effects.
    return std::any_of(std::begin(EDITOR_KINDS), std::end(EDITOR_KINDS),
        [&element](const EditorKind &kind) { return kind.input(element) != nullptr; });
}

void EditSelectionHandler::openSelection(
    const platform::StructuredSelection &selection, const platform::ExecutionEvent &event) const
{
    // With several elements selected, only the first one is opened.
    if (selection.size() != 0)
        openElement(selection.getFirstElement(), event);
}

void EditSelectionHandler::openElement(
    const platform::ObjectPtr &element, const platform::ExecutionEvent &event) const
{
    for (const EditorKind &kind : EDITOR_KINDS) {
        const std::shared_ptr<platform::EditorInput> input = kind.input(element);
        if (!input)
            continue;
        // The window is looked up only after a kind has matched. Without a window or an active
        // page there is nowhere to open the editor, so the call ends quietly.
        platform::WorkbenchWindow *window = platform::HandlerUtil::getActiveWorkbenchWindow(event);
        if (!window || !window->getActivePage())
            return;
        // An exception from opening stops here, so that the user gets a message and the caller of
        // execute() does not see it.
        try {
            window->getActivePage()->openEditor(input, QString::fromLatin1(kind.editorId));
        } catch (...) {
            // Has to be read inside the catch block, where the exception is still the current one.
            // The log and the dialog then share the same text.
            const QString reason = platform::SafeRunner::currentExceptionText();
            LOG4CXX_ERROR(log(),
                "Cannot open the editor " << kind.editorId << " on "
                                          << input->getName().toStdString() << ": "
                                          << reason.toStdString());
            // Name and reason are filled in by one arg() call, so a record name that contains "%2"
            // stays intact in the message.
            platform::DialogService::instance().openError(window,
                QCoreApplication::translate("EditSelectionHandler", "Open Record"),
                QCoreApplication::translate(
                    "EditSelectionHandler", "\"%1\" cannot be opened.\n\n%2")
                    .arg(input->getName(), reason));
        }
        // The search ends with the first matching kind even when its editor failed to open, so no
        // second editor is tried and at most one message appears.
        return;
    }
}

} // namespace quillmere
