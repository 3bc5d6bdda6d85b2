#include "platform/ui/workbench/FieldEditorPreferencePage.h"

#include "platform/base/PreferenceStore.h"
#include "platform/ui/workbench/FieldEditor.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <QGridLayout>

namespace quillmere::platform {

FieldEditorPreferencePage::FieldEditorPreferencePage(int style)
    : m_style(style)
{ }

FieldEditorPreferencePage::~FieldEditorPreferencePage() = default;

QWidget *FieldEditorPreferencePage::createContents(QWidget *parent)
{
    auto *contents = new QWidget(parent);
    m_grid = new QGridLayout(contents);
    m_grid->setContentsMargins(0, 0, 0, 0);
    if (m_style == FLAT)
        m_grid->setVerticalSpacing(0);
    m_fieldEditorParent = contents;
    createFieldEditors();
    for (FieldEditor *editor : m_fields) {
        editor->setPreferenceStore(getPreferenceStore());
        editor->load();
        connect(editor, &FieldEditor::valueChanged, this,
            [this, editor](const QVariant &oldValue, const QVariant &newValue) {
                SafeRunner::run("preference change", [&] {
                    propertyChange(PropertyChange { editor, oldValue, newValue });
                });
            });
    }
    return contents;
}

void FieldEditorPreferencePage::addField(FieldEditor *editor)
{
    if (!editor || !m_grid)
        return;
    editor->setParent(this);
    m_fields.push_back(editor);
    editor->fillIntoGrid(m_fieldEditorParent, m_grid, m_grid->rowCount(), 2);
}

bool FieldEditorPreferencePage::performOk()
{
    for (FieldEditor *editor : m_fields) {
        editor->setPreferenceStore(getPreferenceStore());
        editor->store();
    }
    return true;
}

void FieldEditorPreferencePage::performDefaults()
{
    for (FieldEditor *editor : m_fields)
        editor->loadDefault();
}

} // namespace quillmere::platform
