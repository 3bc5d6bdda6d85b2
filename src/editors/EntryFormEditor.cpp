/*
 * Edits an entry record on seven pages and names its tab from the related record's name and the
 * entry's date. The context is shared by the pages and by the save steps, which write the
 * difference between its stored and working copies and then announce the working one. Besides the
 * base editor's subscription, this one listens for a change of date pattern from construction
 * until dispose, and renames the tab when it comes.
 */
#include "editors/EntryFormEditor.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "model/CompositeRecord.h"
#include "pages/EntryDatesPage.h"
#include "pages/EntryDetailsPage.h"
#include "pages/EntryEditorPageA.h"
#include "pages/EntryEditorPageB.h"
#include "pages/EntryOverviewPage.h"
#include "pages/EntrySectionPage.h"
#include "pages/EntryTablesPage.h"
#include "persistence/ChangeDaoConstants.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <QLocale>

namespace quillmere {

EntryFormEditor::EntryFormEditor()
    : RecordFormEditor(RecordRegistry::TOPIC_ENTRY_RECORD)
{
    AppActivator *activator = AppActivator::getDefault();
    // Without an activator the tab does not follow pattern changes, and partNameOf falls back to
    // the default pattern.
    if (!activator)
        return;
    // The tab shows the saved date, now in the newly chosen pattern.
    m_datePatternSubscription = activator->getEventAdmin().subscribe(
        QLatin1String(AppConstants::TOPIC_DATE_PATTERN), [this](const platform::Event &) {
            platform::SafeRunner::run("EntryFormEditor date pattern", [this] {
                // The subscription is older than the context, which is made in init, so an event
                // may find none. The stored record is used so that unsaved edits do not show in
                // the tab.
                if (getContext() && getContext()->getStored())
                    setPartName(partNameOf(*getContext()->getStored()));
            });
        });
}

void EntryFormEditor::dispose()
{
    // Ended before the base class takes the editor down, because the callback uses this editor and
    // its context.
    m_datePatternSubscription.reset();
    RecordFormEditor::dispose();
}

QString EntryFormEditor::partNameOf(const EntryRecord &record)
{
    const AppActivator *activator = AppActivator::getDefault();
    const std::optional<QString> chosen = activator ? activator->getDatePattern() : std::nullopt;
    // An empty optional compares unequal, so no choice, like any value other than the alternative
    // pattern, gives the default.
    const QString pattern = chosen == QLatin1String(AppConstants::DATE_PATTERN_ALTERNATIVE)
        ? QString::fromLatin1(AppConstants::DATE_PATTERN_ALTERNATIVE)
        : QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT);
    const auto &related = record.getRelatedRecord();
    const QString name = related ? related->getName().value_or(QString()) : QString();
    const QString date
        = record.getFirstDate() ? QLocale().toString(*record.getFirstDate(), pattern) : QString();
    // The separator is always added: a related record named "Harbour" and no date give "Harbour"
    // followed by the separator, and with neither part the separator stands alone.
    return name + QString::fromLatin1(AppConstants::ENTRY_NAME_SEPARATOR) + date;
}

void EntryFormEditor::addPages()
{
    // The pages are added in the order of these calls. A page that fails to build does not stop
    // the ones after it.
    addPageLogged("EntryTablesPage", [this] {
        // This page and the overview page are also kept in members, because refreshPages needs
        // them after a save.
        m_tablesPage = new EntryTablesPage(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
        return m_tablesPage;
    });
    addPageLogged("EntryDatesPage", [this] {
        return new EntryDatesPage(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
    });
    addPageLogged("EntryOverviewPage", [this] {
        m_overviewPage = new EntryOverviewPage(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
        return m_overviewPage;
    });
    addPageLogged("EntrySectionPage", [this] {
        return new EntrySectionPage(this, *getContext(),
            { getKeyListener(), getMouseListener(), getFocusListener() });
    });
    addPageLogged("EntryEditorPageB", [this] { return new EntryEditorPageB(this, *getContext()); });
    addPageLogged("EntryDetailsPage", [this] {
        return new EntryDetailsPage(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
    });
    addPageLogged("EntryEditorPageA", [this] {
        return new EntryEditorPageA(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
    });
}

QString EntryFormEditor::computePartName() const
{
    // Uses the working copy, so after a save the tab takes the name just written, even though the
    // context has not yet accepted it.
    return partNameOf(*getContext()->getWorking());
}

void EntryFormEditor::saveRecord(ResultRowReader &connection)
{
    // Needs both copies, so it has to run before the working copy is accepted as the stored one.
    ChangeDaoConstants::get().CHILD_COLLECTION_SYNC.save(
        connection, getContext()->getStored(), getContext()->getWorking());
}

void EntryFormEditor::publishSaved()
{
    getContext()->registry()->updateEntryRecord(getContext()->getWorking());
}

void EntryFormEditor::refreshPages()
{
    // The pointer is checked because a page that could not be built is left out while the editor
    // still opens.
    if (m_tablesPage)
        m_tablesPage->refreshAfterSave();
    // The page can exist without its viewer, so both are checked.
    if (m_overviewPage && m_overviewPage->getItemsViewer())
        m_overviewPage->getItemsViewer()->refresh(false);
}

} // namespace quillmere
