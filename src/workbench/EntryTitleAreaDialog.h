#pragma once

#include "platform/ui/dialogs/TitleAreaDialog.h"

#include <QPixmap>
#include <QPointer>
#include <QString>

#include <optional>

class QLineEdit;

namespace quillmere {

// Asks for a name in one text field, with a picture beside it. OK is possible
// only while the name, trimmed of blanks and control characters, has 1 to 30
// characters; otherwise the title area says what is wrong. The accepted name
// is the trimmed text. Which characters a name may hold is its user's check.
class EntryTitleAreaDialog : public platform::TitleAreaDialog
{
    Q_OBJECT

public:
    static constexpr const char *FIELD_NAME = "nameField";

    // A null image shows the field's label in its place.
    EntryTitleAreaDialog(QPixmap image, QString initialName, QWidget *parentShell);

    // The accepted name; empty until OK was pressed.
    const QString &getResult() const { return m_result; }

    // Whether the trimmed name has an acceptable length; when not, the error
    // message says so.
    bool isValidInput();

protected:
    void configureShell(QDialog *shell) override;
    QSize getInitialSize() const override { return { 450, 300 }; }
    void createContents(QWidget *parent) override;
    QWidget *createDialogArea(QWidget *parent) override;
    void okPressed() override;

private:
    // Switches OK on and off with the field's text, on every change.
    void validate();
    QString trimmedName() const;

    QPixmap m_image;
    QString m_initialName;
    QPointer<QLineEdit> m_field;
    QString m_result;
};

} // namespace quillmere
