#pragma once

#include "platform/ui/workbench/PreferencePage.h"

#include <QPointer>
#include <QVariant>

#include <vector>

class QGridLayout;

namespace quillmere::platform {

class FieldEditor;

// A preference page made of field editors in a grid. Subclasses create their
// editors in createFieldEditors with getFieldEditorParent as parent and add
// them with addField; the page loads them, stores them on OK and restores
// their defaults. propertyChange hears every value change of an editor while
// the page is open.
class FieldEditorPreferencePage : public PreferencePage
{
    Q_OBJECT

public:
    static constexpr int FLAT = 0;
    static constexpr int GRID = 1;

    explicit FieldEditorPreferencePage(int style = GRID);
    ~FieldEditorPreferencePage() override;

    bool performOk() override;
    void performDefaults() override;

    struct PropertyChange
    {
        FieldEditor *source;
        QVariant oldValue;
        QVariant newValue;
    };

protected:
    virtual void createFieldEditors() = 0;
    virtual void propertyChange(const PropertyChange &) { }

    QWidget *getFieldEditorParent() const { return m_fieldEditorParent; }
    // The page owns the editor; its widgets are created at once in the next grid row.
    void addField(FieldEditor *editor);

    QWidget *createContents(QWidget *parent) override;

private:
    int m_style;
    QPointer<QWidget> m_fieldEditorParent;
    QGridLayout *m_grid = nullptr;
    std::vector<FieldEditor *> m_fields;
};

} // namespace quillmere::platform
