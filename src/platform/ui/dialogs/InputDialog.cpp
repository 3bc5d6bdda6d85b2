/*
 * Builds a message, a text field and an error line, and checks the text again on each change so
 * that OK follows the validator. m_value starts as the initial text and is replaced only by an
 * accepted OK, so after Cancel it still holds the initial text.
 */
#include "platform/ui/dialogs/InputDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillmere::platform {

InputDialog::InputDialog(QWidget *parentShell, const QString &title, const QString &message,
    const QString &initialValue, DialogService::TextValidator validator)
    : Dialog(parentShell)
    , m_title(title)
    , m_message(message)
    , m_value(initialValue)
    , m_validator(std::move(validator))
{ }

void InputDialog::configureShell(QDialog *shell)
{
    shell->setWindowTitle(m_title);
}

QWidget *InputDialog::createDialogArea(QWidget *parent)
{
    auto *area = new QWidget(parent);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *message = new QLabel(m_message, area);
    message->setWordWrap(true);
    layout->addWidget(message);
    m_text = new QLineEdit(m_value, area);
    m_text->setObjectName(QStringLiteral("inputText"));
    m_text->setMinimumWidth(parent->fontMetrics().averageCharWidth() * 50);
    message->setBuddy(m_text);
    layout->addWidget(m_text);
    m_error = new QLabel(area);
    m_error->setObjectName(QStringLiteral("inputError"));
    m_error->setWordWrap(true);
    layout->addWidget(m_error);
    layout->addStretch(1);
    connect(m_text, &QLineEdit::textChanged, this, [this]() { validate(); });
    return area;
}

void InputDialog::createButtonsForButtonBar(QWidget *parent)
{
    // The base call comes first because validate() looks up the OK button, and the dialog area
    // must be built by now because m_text is used unchecked. Validating here covers the initial
    // text, for which textChanged has not fired.
    Dialog::createButtonsForButtonBar(parent);
    m_text->setFocus();
    m_text->selectAll();
    validate();
}

std::optional<QString> InputDialog::getErrorMessage() const
{
    // Before the field exists, the text counts as accepted.
    if (!m_validator || !m_text)
        return std::nullopt;
    return m_validator(m_text->text());
}

void InputDialog::validate()
{
    const auto error = getErrorMessage();
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    if (QPushButton *ok = getButton(OK_ID))
        ok->setEnabled(!error.has_value());
}

void InputDialog::okPressed()
{
    // A text the validator refuses never closes the dialog, however OK was reached.
    if (getErrorMessage())
        return;
    // Stored before the base handler ends the dialog, because the field belongs to the window
    // while m_value outlives it.
    m_value = m_text->text();
    Dialog::okPressed();
}

} // namespace quillmere::platform
