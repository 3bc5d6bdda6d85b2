#pragma once

#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogService.h"

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;

namespace quillmere::platform {

// Asks for one line of text under a message. While the validator refuses the
// text its reason is shown under the field and OK is disabled.
class InputDialog : public Dialog
{
    Q_OBJECT

public:
    InputDialog(QWidget *parentShell, const QString &title, const QString &message,
        const QString &initialValue, DialogService::TextValidator validator);

    // The text when OK was pressed.
    const QString &getValue() const { return m_value; }
    QLineEdit *getText() const { return m_text; }
    // The validator's reason for refusing the current text; nothing when accepted.
    std::optional<QString> getErrorMessage() const;

protected:
    void configureShell(QDialog *shell) override;
    QWidget *createDialogArea(QWidget *parent) override;
    void createButtonsForButtonBar(QWidget *parent) override;
    void okPressed() override;

private:
    void validate();

    QString m_title;
    QString m_message;
    QString m_value;
    DialogService::TextValidator m_validator;
    QLineEdit *m_text = nullptr;
    QLabel *m_error = nullptr;
};

} // namespace quillmere::platform
