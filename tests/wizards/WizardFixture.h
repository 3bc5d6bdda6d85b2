#pragma once

#include "core/DataAccessHandle.h"
#include "core/RecordRegistry.h"
#include "core/ResultRowReader.h"
#include "model/AppConstants.h"
#include "platform/base/EventAdmin.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/workbench/EditorPart.h"
#include "platform/ui/workbench/ExecutionEvent.h"
#include "platform/ui/workbench/StructuredSelection.h"
#include "workbench/AppWorkbenchFixture.h"
#include "workbench/OpenWizardHandler.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <vector>

namespace quillmere::test {

// Stands in for a record editor; it remembers the id it was registered under.
class TestEditor : public platform::EditorPart
{
public:
    explicit TestEditor(QString editorId)
        : editorId(std::move(editorId))
    { }
    void createPartControl(QWidget *parent) override
    {
        parent->layout()->addWidget(new QLineEdit(parent));
    }
    QString editorId;
};

inline QLineEdit *field(QWidget &window, const char *name)
{
    auto *found = window.findChild<QLineEdit *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
inline void type(QWidget &window, const char *name, const QString &text)
{
    if (QLineEdit *found = field(window, name))
        QTest::keyClicks(found, text);
}
inline QComboBox *combo(QWidget &window, const char *name)
{
    auto *found = window.findChild<QComboBox *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
inline QPushButton *finishButton(QWidget &window)
{
    for (QPushButton *button : window.findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("&Finish"))
            return button;
    ADD_FAILURE() << "no Finish button";
    return nullptr;
}

// The number of rows of every table of the database.
inline std::map<QString, int> tableRowCounts(ResultRowReader &connection)
{
    QStringList tables;
    {
        auto rows = connection.executeQuery(QStringLiteral(
            "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
        while (rows.next())
            tables << *rows.getText(1);
    }
    std::map<QString, int> counts;
    for (const QString &table : tables) {
        auto rows
            = connection.executeQuery(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
        rows.next();
        counts[table] = rows.getInt(1);
    }
    return counts;
}

inline const char *const WIZARD_EDITOR_IDS[] = { AppConstants::EDITOR_COMPOSITE_RECORD,
    AppConstants::EDITOR_ENTRY_RECORD, AppConstants::EDITOR_DETAIL_PROFILE_RECORD,
    AppConstants::EDITOR_TEXT_DETAILS_RECORD, AppConstants::EDITOR_TEXT_PROFILE_RECORD,
    AppConstants::EDITOR_ITEM_LIST_A, AppConstants::EDITOR_ITEM_LIST_B };

// The program's workbench on a database seeded with one group, member and
// composite record (chosen first by the preferences), two references of the
// first kind (ids 10 and 11), one of the second and third kinds, a column set
// and a text profile; a test editor stands under each editor id, and every
// registry event is recorded.
class WizardFixture : public AppWorkbenchFixture
{
protected:
    static constexpr int GROUP_ID = 900;
    static constexpr int MEMBER_ID = 901;

    struct RecordEvent
    {
        QString topic;
        QString action;
        platform::ObjectPtr record;
    };

    void SetUp() override
    {
        AppWorkbenchFixture::SetUp();
        seed();
        activator.setUpDatabase(activator.getDatabaseName());
        startWorkbench();
        for (const char *editorId : WIZARD_EDITOR_IDS) {
            const QString editor = QString::fromLatin1(editorId);
            workbench->getEditorRegistry().registerEditor(
                { editor, editor, {}, [editor]() -> std::unique_ptr<platform::EditorPart> {
                     return std::make_unique<TestEditor>(editor);
                 } });
        }
        subscription = activator.getEventAdmin().subscribe(
            QStringLiteral("com/brantisle/quillmere/registry/*"), [this](const platform::Event &e) {
                events.push_back({ e.topic,
                    e.properties.value(QString::fromLatin1(RecordRegistry::PROPERTY_ACTION))
                        .toString(),
                    e.properties.value(QString::fromLatin1(RecordRegistry::PROPERTY_RECORD))
                        .value<platform::ObjectPtr>() });
            });
    }

    void TearDown() override
    {
        subscription = {};
        AppWorkbenchFixture::TearDown();
    }

    ResultRowReader &connection() { return *activator.getDataAccessHandle()->openConnection(); }
    void exec(const char *sql, const QVariantList &params = {})
    {
        connection().executeUpdate(QString::fromLatin1(sql), params);
    }
    std::map<QString, int> rowCounts() { return tableRowCounts(connection()); }

    virtual void seed()
    {
        exec("INSERT INTO lookup_group (id, name, first_flag, second_flag) VALUES (?, ?, 0, 0)",
            { GROUP_ID, QStringLiteral("Garden") });
        exec("INSERT INTO lookup_group_member (id, name, number, first_flag, second_flag) "
             "VALUES (?, ?, ?, 0, 0)",
            { MEMBER_ID, QStringLiteral("Beds"), GROUP_ID });
        exec("INSERT INTO composite_record (name, group_member_id, group_id) VALUES (?, ?, ?)",
            { QStringLiteral("Plot"), MEMBER_ID, GROUP_ID });
        for (const auto &[table, id, name] : std::vector<std::tuple<const char *, int, QString>> {
                 { "flagged_lookup_c", 10, QStringLiteral("Ten") },
                 { "flagged_lookup_c", 11, QStringLiteral("Eleven") },
                 { "flagged_lookup_d", 1, QStringLiteral("Dee") },
                 { "flagged_lookup_e", 1, QStringLiteral("Eee") } })
            connection().executeUpdate(
                QStringLiteral("INSERT OR IGNORE INTO %1 (id, name, first_flag, "
                               "second_flag) VALUES (?, ?, 0, 0)")
                    .arg(QString::fromLatin1(table)),
                { id, name });
        exec("INSERT INTO text_details_record (name, flag) VALUES (?, 0)",
            { QStringLiteral("Columns") });
        exec("INSERT INTO text_profile_record (name) VALUES (?)", { QStringLiteral("Profile") });
        connection().commit();
        platform::PreferenceStore &preferences = activator.getPreferenceStore();
        preferences.setValue(QString::fromLatin1(AppConstants::PREF_LAST_GROUP_ID), GROUP_ID);
        preferences.setValue(
            QString::fromLatin1(AppConstants::PREF_LAST_GROUP_MEMBER_ID), MEMBER_ID);
    }

    // Runs the open-wizard command with the value (none: without the parameter).
    void openWizard(const std::optional<QString> &wizardId)
    {
        platform::EvaluationContext context;
        context.activeWindow = window();
        context.selection = std::make_shared<platform::StructuredSelection>();
        QHash<QString, QString> parameters;
        if (wizardId)
            parameters.insert(QString::fromLatin1(AppConstants::PARAMETER_WIZARD), *wizardId);
        OpenWizardHandler().execute(
            { QString::fromLatin1(AppConstants::COMMAND_OPEN_WIZARD), parameters, context });
    }

    // The open test editors, each as (editor id, name).
    std::vector<std::pair<QString, QString>> openEditors() const
    {
        std::vector<std::pair<QString, QString>> editors;
        for (platform::EditorPart *editor : page()->getEditors())
            if (auto *testEditor = dynamic_cast<TestEditor *>(editor))
                editors.emplace_back(testEditor->editorId, editor->getEditorInput()->getName());
        return editors;
    }

    std::vector<RecordEvent> events;
    platform::EventSubscription subscription;
};

} // namespace quillmere::test
