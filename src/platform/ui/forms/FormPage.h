#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

namespace quillmere::platform {

class FormEditor;
class ManagedForm;
class ScrolledForm;

// One page of a form editor. Its content is made the first time the page is
// shown: a scrolled form with a heading, managed by a ManagedForm, filled by
// createFormContent. Owned by its editor.
class FormPage : public QObject
{
    Q_OBJECT

public:
    FormPage(FormEditor *editor, const QString &id, const QString &title);
    ~FormPage() override;

    virtual void initialize(FormEditor *editor) { m_editor = editor; }
    FormEditor *getEditor() const { return m_editor; }
    const QString &getId() const { return m_id; }
    const QString &getTitle() const { return m_title; }
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // Null until the page was first shown.
    ManagedForm *getManagedForm() const { return m_managedForm.get(); }
    QWidget *getPartControl() const;
    bool isContentCreated() const { return m_managedForm != nullptr; }

    // Makes the scrolled form in parent and fills it.
    virtual void createPartControl(QWidget *parent);
    // The editor shows (true) or leaves the page; a page shown again refreshes
    // its stale parts.
    virtual void setActive(bool active);
    bool isActive() const { return m_active; }
    virtual void setFocus();
    virtual bool isDirty() const;
    virtual bool canLeaveThePage() { return true; }
    virtual void dispose();

protected:
    virtual void createFormContent(ManagedForm *managedForm) { (void)managedForm; }

private:
    FormEditor *m_editor;
    QString m_id;
    QString m_title;
    int m_index = -1;
    bool m_active = false;
    QPointer<ScrolledForm> m_form;
    std::unique_ptr<ManagedForm> m_managedForm;
};

} // namespace quillmere::platform
