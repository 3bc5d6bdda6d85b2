/*
 * Checks a typed name and second text against lists given at construction and sets the page's
 * description and completeness to match. Each text change runs validate, which asks refusal for a
 * warning; refusal in turn calls comparedName, the one step in which the two subclasses differ.
 * m_warning remembers that the description currently shows a warning, so the normal text is put
 * back only when needed.
 */
#include "wizards/UniqueNameWizardPage.h"

#include "model/AppConstants.h"
#include "platform/base/JavaText.h"
#include "platform/ui/wizards/OwnerForwardListener.h"

#include <QGridLayout>
#include <QLineEdit>

namespace quillmere {

UniqueNameWizardPage::UniqueNameWizardPage(
    const QString &title, QStringList existingNames, QStringList existingKeys)
    : RecordWizardPage(title, AppConstants::DESCRIPTION_TEXT_PAIR)
    , m_existingNames(std::move(existingNames))
    , m_existingKeys(std::move(existingKeys))
{
    // The listed keys are trimmed once here because refusal trims the typed key before its exact
    // lookup. The listed names are left as they are.
    for (QString &key : m_existingKeys)
        key = platform::JavaText::trim(key);
}

void UniqueNameWizardPage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    grid->setColumnStretch(1, 1);
    setControl(container);

    addLabel(grid, 0, 0, AppConstants::LABEL_NAME);
    m_nameText = addText(grid, 0, 1, 1, NAME_LIMIT, QStringLiteral("nameText"));
    addLabel(grid, 1, 0, AppConstants::LABEL_SECOND_TEXT);
    m_secondText = addText(grid, 1, 1, 1, SECOND_LIMIT, QStringLiteral("secondText"));
    grid->setRowStretch(2, 1);
    (new platform::OwnerForwardListener([this] { validate(); }, this))
        ->watch(m_nameText, &QLineEdit::textChanged)
        ->watch(m_secondText, &QLineEdit::textChanged);
    // Both fields exist by now, as refusal reads the second one while the name is checked. This
    // first call sets the state of the still untouched page.
    validate();
}

QString UniqueNameWizardPage::getNameText() const
{
    return m_nameText ? m_nameText->text() : QString();
}

QString UniqueNameWizardPage::getSecondText() const
{
    return m_secondText ? m_secondText->text() : QString();
}

// Tests the name first, so a name clash is reported even when the key clashes too. The result is
// an untranslated text that validate translates. For a listed "Abc", typing " abc " is refused by
// UniqueNameWizardPageA, which compares "abc", but passes this loop in UniqueNameWizardPageB.
const char *UniqueNameWizardPage::refusal(const QString &typedName) const
{
    const QString name = comparedName(typedName);
    for (const QString &existing : m_existingNames) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return AppConstants::NAME_ALREADY_LISTED;
    }
    const QString typedKey = platform::JavaText::trim(getSecondText());
    // A blank second text makes the trimmed name the key: name " K1 " with no second text looks up
    // "K1". With no listed keys this check refuses nothing.
    const QString key = typedKey.isEmpty() ? platform::JavaText::trim(typedName) : typedKey;
    if (m_existingKeys.contains(key))
        return AppConstants::KEY_ALREADY_LISTED;
    return nullptr;
}

void UniqueNameWizardPage::validate()
{
    const QString typed = getNameText();
    // A name of blanks only skips refusal altogether, so the page is incomplete but shows its
    // normal description.
    const bool present = !platform::JavaText::trim(typed).isEmpty();
    if (const char *warning = present ? refusal(typed) : nullptr) {
        m_warning = true;
        setDescription(AppConstants::translated(warning));
        setPageComplete(false);
        return;
    }
    // Reached when no warning applies: the description is reset only if the last run had replaced
    // it.
    if (m_warning) {
        m_warning = false;
        setDescription(AppConstants::translated(AppConstants::DESCRIPTION_TEXT_PAIR));
    }
    setPageComplete(present);
}

UniqueNameWizardPageA::UniqueNameWizardPageA(const QString &title, QStringList existingNames)
    : UniqueNameWizardPage(title, std::move(existingNames))
{ }

QString UniqueNameWizardPageA::comparedName(const QString &typed) const
{
    return platform::JavaText::trim(typed);
}

UniqueNameWizardPageB::UniqueNameWizardPageB(
    const QString &title, QStringList existingNames, QStringList existingKeys)
    : UniqueNameWizardPage(title, std::move(existingNames), std::move(existingKeys))
{ }

QString UniqueNameWizardPageB::comparedName(const QString &typed) const
{
    return typed;
}

} // namespace quillmere
