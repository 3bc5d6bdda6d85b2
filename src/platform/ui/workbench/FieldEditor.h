#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QGridLayout;
class QWidget;

namespace quillmere::platform {

class PreferenceStore;

// Edits one preference of a field-editor page: it loads the stored value (or
// the default) into its widgets, stores what the user chose on OK, and
// announces every change of its value while the page is open.
class FieldEditor : public QObject
{
    Q_OBJECT

public:
    FieldEditor(QString preferenceName, QString labelText);
    ~FieldEditor() override;

    const QString &getPreferenceName() const { return m_preferenceName; }
    const QString &getLabelText() const { return m_labelText; }
    void setPreferenceStore(PreferenceStore *store) { m_store = store; }
    PreferenceStore *getPreferenceStore() const { return m_store; }

    // Creates the widgets in row `row` of a grid with `columns` columns.
    virtual void fillIntoGrid(QWidget *parent, QGridLayout *grid, int row, int columns) = 0;
    // How many grid columns the editor needs.
    virtual int getNumberOfControls() const { return 2; }

    void load();
    void loadDefault();
    void store();

    // The value the widgets show now, as it would be stored; invalid when they
    // show no value, which store leaves alone.
    virtual QVariant value() const = 0;

signals:
    void valueChanged(const QVariant &oldValue, const QVariant &newValue);

protected:
    // Shows a value in the widgets without announcing it.
    virtual void showValue(const QVariant &value) = 0;
    // The widgets call this after the user changed them.
    void fireValueChanged();

private:
    QString m_preferenceName;
    QString m_labelText;
    PreferenceStore *m_store = nullptr;
    QVariant m_lastValue;
    bool m_loading = false;
};

} // namespace quillmere::platform
