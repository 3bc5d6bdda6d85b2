#pragma once

#include "wizards/RecordWizardPage.h"

#include <QStringList>

class QLineEdit;

namespace quillmere {

// Asks for a name and a second text and refuses a name that the parent's
// children already use, whatever its letter case: the description then says
// so and the page stays incomplete. A blank name keeps it incomplete without
// the warning. Given the children's keys, it also refuses a second text that
// is one of them, a blank one standing for the name it becomes; keys are
// compared without their outer blanks, in their letter case. The texts are
// given back exactly as typed.
class UniqueNameWizardPage : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 100;
    static constexpr int SECOND_LIMIT = 100;

    void createControl(QWidget *parent) override;

    QString getNameText() const;
    QString getSecondText() const;
    bool isWarning() const { return m_warning; }

protected:
    // existingNames: the names of the children already listed; existingKeys:
    // their keys, when the second text is a key.
    UniqueNameWizardPage(
        const QString &title, QStringList existingNames, QStringList existingKeys = {});

    // The entered name as it is compared with the listed ones.
    virtual QString comparedName(const QString &typed) const = 0;

private:
    void validate();
    // The warning that refuses the typed texts, or null when they can be taken.
    const char *refusal(const QString &typedName) const;

    QStringList m_existingNames;
    QStringList m_existingKeys;
    bool m_warning = false;
    QLineEdit *m_nameText = nullptr;
    QLineEdit *m_secondText = nullptr;
};

// Compares the name without its leading and trailing blanks.
class UniqueNameWizardPageA : public UniqueNameWizardPage
{
    Q_OBJECT

public:
    UniqueNameWizardPageA(const QString &title, QStringList existingNames);

protected:
    QString comparedName(const QString &typed) const override;
};

// Compares the name as typed, so " abc" is not "abc".
class UniqueNameWizardPageB : public UniqueNameWizardPage
{
    Q_OBJECT

public:
    UniqueNameWizardPageB(
        const QString &title, QStringList existingNames, QStringList existingKeys = {});

protected:
    QString comparedName(const QString &typed) const override;
};

} // namespace quillmere
