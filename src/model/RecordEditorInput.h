#pragma once

#include "platform/base/EditorInput.h"
#include "platform/base/Errors.h"

#include <QString>

#include <memory>
#include <typeinfo>

namespace quillmere {

// The input of a record editor: the record to edit, with the name and tooltip of
// the editor's tab. Each record class with an editor has its own input kind
// derived from this one. Two inputs are equal when they are of the same kind
// and their records are equal by the record's own equals, so that opening a
// record a second time finds the editor that is already open on it.
template<typename T>
class RecordEditorInput : public platform::EditorInput
{
public:
    // NullValueError when the record is absent.
    RecordEditorInput(std::shared_ptr<T> record, QString name, QString toolTip)
        : m_name(std::move(name))
        , m_record(std::move(record))
        , m_toolTip(std::move(toolTip))
    {
        if (!m_record)
            throw platform::NullValueError(QStringLiteral("Editor input without a record"));
    }

    bool equals(const platform::Object *other) const override
    {
        if (other == this)
            return true;
        if (!other || typeid(*other) != typeid(*this))
            return false;
        return m_record->equals(static_cast<const RecordEditorInput &>(*other).m_record.get());
    }

    std::size_t hashCode() const override
    {
        return typeid(*this).hash_code() ^ m_record->hashCode();
    }

    bool exists() const override { return false; }
    QString getName() const override { return m_name; }
    const std::shared_ptr<T> &getRecord() const { return m_record; }
    QString getToolTipText() const override { return m_toolTip; }

private:
    QString m_name;
    std::shared_ptr<T> m_record;
    QString m_toolTip;
};

} // namespace quillmere
