#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;

namespace quillmere::platform {

// Keeps a text field from being left blank: when the field loses the focus and
// its trimmed text is empty, it gets back the text its owner keeps for it (the
// last stored value, say). Setting it reports the change as typing would.
// Owned by its Qt parent.
class BlankRestoreFocusListener : public QObject
{
    Q_OBJECT

public:
    BlankRestoreFocusListener(
        QLineEdit *field, std::function<QString()> restoredText, QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QLineEdit> m_field;
    std::function<QString()> m_restoredText;
};

} // namespace quillmere::platform
