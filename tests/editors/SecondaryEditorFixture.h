#pragma once

#include "core/DataAccessHandle.h"
#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "editors/SecondaryFormEditor.h"
#include "model/TextDetailsRecordEditorInput.h"
#include "pages/SecondaryFormPage.h"
#include "workbench/AppWorkbenchFixture.h"

#include <QLineEdit>
#include <QStringList>

namespace quillmere::test {

// The program's workbench on a database with text details records stored and
// listed in the registry, with the editor of such a record opened on demand.
class SecondaryEditorFixture : public AppWorkbenchFixture
{
protected:
    void SetUp() override
    {
        AppWorkbenchFixture::SetUp();
        startWorkbench();
    }

    ResultRowReader &connection() { return *activator.getDataAccessHandle()->openConnection(); }
    RecordRegistry &registry() { return *activator.getRecordRegistry(); }

    // A stored, listed record with the name and, from text1 on, the texts.
    std::shared_ptr<TextDetailsRecord> storeRecord(
        const QString &name, const QStringList &texts = {})
    {
        auto record = std::make_shared<TextDetailsRecord>();
        record->setName(name);
        const Setter setters[] = { &TextDetailsRecord::setText1, &TextDetailsRecord::setText2,
            &TextDetailsRecord::setText3 };
        for (qsizetype i = 0; i < texts.size() && i < qsizetype(std::size(setters)); ++i)
            (record.get()->*setters[i])(texts[i]);
        RecordDaoConstants::get().MULTI_TEXT_RECORD_DAO.insert(connection(), *record);
        connection().commit();
        registry().addTextDetailsRecord(record);
        return record;
    }

    SecondaryFormEditor *open(const std::shared_ptr<TextDetailsRecord> &record)
    {
        auto *editor = dynamic_cast<SecondaryFormEditor *>(page()->openEditor(
            std::make_shared<TextDetailsRecordEditorInput>(record, QString(), QString()),
            QString::fromLatin1(AppConstants::EDITOR_TEXT_DETAILS_RECORD)));
        QApplication::processEvents();
        return editor;
    }

    static SecondaryFormPage *formPage(SecondaryFormEditor *editor)
    {
        return dynamic_cast<SecondaryFormPage *>(editor->getActivePageInstance());
    }

    // The stored value of a column of the record's row.
    QVariant storedValue(const TextDetailsRecord &record, const char *column)
    {
        ResultSet result = connection().executeQuery(
            QStringLiteral("SELECT %1 FROM text_details_record WHERE id = ?")
                .arg(QLatin1String(column)),
            { *record.getId() });
        return result.next() ? result.value(1) : QVariant();
    }

private:
    using Setter = void (TextDetailsRecord::*)(std::optional<QString>);
};

} // namespace quillmere::test
