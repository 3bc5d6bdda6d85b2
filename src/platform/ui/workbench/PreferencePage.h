#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace quillmere::platform {

class PreferenceStore;

// One page of the preference dialog. The dialog creates the page's control when
// the page is first shown, and on OK asks every shown page to store its values;
// a page that refuses (performOk false) keeps the dialog open.
class PreferencePage : public QObject
{
    Q_OBJECT

public:
    PreferencePage();
    ~PreferencePage() override;

    // Builds the page's widgets into parent (the dialog's page area).
    void createControl(QWidget *parent);
    QWidget *getControl() const { return m_control; }

    virtual bool performOk() { return true; }
    virtual bool performCancel() { return true; }
    virtual void performDefaults() { }
    virtual bool isValid() const { return true; }

    const QString &getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    const QString &getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }

    PreferenceStore *getPreferenceStore() const { return m_store; }
    void setPreferenceStore(PreferenceStore *store) { m_store = store; }

protected:
    // The page's contents; parent already has a vertical layout.
    virtual QWidget *createContents(QWidget *parent) = 0;

private:
    QPointer<QWidget> m_control;
    QString m_title;
    QString m_description;
    PreferenceStore *m_store = nullptr;
};

} // namespace quillmere::platform
