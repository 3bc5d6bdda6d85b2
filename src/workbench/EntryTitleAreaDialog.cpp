/*
 * Builds the dialog's widgets and re-checks the name on every edit. Text flows from the field
 * through trimmedName() into isValidInput(), which sets or clears the error message, and
 * validate() carries that verdict to the OK button. okPressed() applies the same check before it
 * stores the result.
 */
#include "workbench/EntryTitleAreaDialog.h"

#include "model/AppConstants.h"
#include "platform/base/JavaText.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quillmere {

namespace {

constexpr int MARGIN = 30;
constexpr int COLUMN_SPACING = 30;
constexpr int ROW_SPACING = 20;

} // namespace

EntryTitleAreaDialog::EntryTitleAreaDialog(QPixmap image, QString initialName, QWidget *parentShell)
    : TitleAreaDialog(parentShell)
    , m_image(std::move(image))
    , m_initialName(std::move(initialName))
{ }

void EntryTitleAreaDialog::configureShell(QDialog *shell)
{
    TitleAreaDialog::configureShell(shell);
    shell->setWindowTitle(AppConstants::translated(AppConstants::NAME_ENTRY_TITLE));
}

void EntryTitleAreaDialog::createContents(QWidget *parent)
{
    TitleAreaDialog::createContents(parent);
    setTitle(AppConstants::translated(AppConstants::NAME_ENTRY_TITLE));
    setMessage(AppConstants::translated(AppConstants::NAME_ENTRY_MESSAGE));
    // The field gets its initial text before textChanged is connected, so no signal reports it;
    // this call judges the initial name and sets OK before anything is typed.
    validate();
}

QWidget *EntryTitleAreaDialog::createDialogArea(QWidget *parent)
{
    auto *area = new QWidget(parent);
    auto *layout = new QGridLayout(area);
    layout->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
    layout->setHorizontalSpacing(COLUMN_SPACING);
    layout->setVerticalSpacing(ROW_SPACING);

    auto *label = new QLabel(area);
    label->setObjectName(QStringLiteral("nameImage"));
    // The picture stands in for the caption, so the caption text appears only when there is no
    // picture.
    if (m_image.isNull())
        label->setText(AppConstants::translated(AppConstants::NAME_ENTRY_LABEL));
    else
        label->setPixmap(m_image);
    m_field = new QLineEdit(m_initialName, area);
    m_field->setObjectName(QLatin1String(FIELD_NAME));
    label->setBuddy(m_field);
    layout->addWidget(label, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_field, 0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    connect(m_field, &QLineEdit::textChanged, this, [this] { validate(); });
    m_field->selectAll();
    m_field->setFocus();
    return area;
}

QString EntryTitleAreaDialog::trimmedName() const
{
    // m_field is a QPointer: it is null before createDialogArea() runs and again once the widget
    // is destroyed, and the name then counts as empty.
    return m_field ? platform::JavaText::trim(m_field->text()) : QString();
}

bool EntryTitleAreaDialog::isValidInput()
{
    const qsizetype length = trimmedName().size();
    // Length is measured after trimming: "  ab " counts 2 and passes, while three blanks count 0
    // and fail.
    const bool valid = length >= 1 && length <= AppConstants::NAME_ENTRY_MAX_LENGTH;
    setErrorMessage(valid ? std::nullopt
                          : std::optional<QString>(
                              AppConstants::translated(AppConstants::NAME_ENTRY_LENGTH_ERROR)));
    return valid;
}

void EntryTitleAreaDialog::validate()
{
    const bool valid = isValidInput();
    if (QPushButton *ok = getButton(OK_ID))
        ok->setEnabled(valid);
}

void EntryTitleAreaDialog::okPressed()
{
    // Enter reaches here only through an enabled OK, but the check is cheap.
    if (!isValidInput())
        return;
    // Stored before the base class handles OK, so that the result is already there when that
    // handling starts.
    m_result = trimmedName();
    TitleAreaDialog::okPressed();
}

} // namespace quillmere
