#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QLineEdit;
class QWidget;

namespace quillmere {

class LookupItem;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;

// What the record pages share in writing their fields.
namespace RecordPageFields {

// The dynamic property that marks a field whose text was refused.
inline constexpr const char *INVALID_PROPERTY = "invalidInput";

// Marks the field as holding a refused text, with the reason as its tooltip
// (an empty reason clears the mark).
void markInvalid(QLineEdit *field, const QString &reason);

// The caption of a field: the application text of `text`, then a colon.
QString labelText(const char *text);

// The trimmed text, absent when nothing is left.
std::optional<QString> trimmedOrAbsent(const QString &text);

// Attaches the editor's three shared listeners (any may be null) to a field.
void attachShared(QWidget *field, TextStateKeyListener *key, TextStateMouseListener *mouse,
    TextStateFocusListener *focus);

// The topic on which a change of one record's child list is announced:
// the items prefix, the record's class name, '/', its id.
QString itemsTopic(const char *className, std::optional<int32_t> id);

} // namespace RecordPageFields

} // namespace quillmere
