#pragma once

#include "model/ModelNode.h"
#include "model/RecordKey.h"
#include "platform/base/Errors.h"

#include <memory>
#include <typeindex>

namespace quillmere {

// A tree node that wraps one record of class T. It is labelled with the
// record's name and answers a request for a RecordKey with the class and the
// current id of its record (a new key on every request).
template<typename T>
class RecordNode : public ModelNode
{
public:
    RecordNode(const std::shared_ptr<ModelNode> &parent, std::shared_ptr<T> record)
        : ModelNode(parent)
        , m_record(std::move(record))
    { }

    const std::shared_ptr<T> &getRecord() const { return m_record; }
    void setRecord(std::shared_ptr<T> record) { m_record = std::move(record); }

    // The record's name (empty when it has none). A record class without a name
    // has a node kind of its own that builds its label.
    QString getLabel() const override
    {
        if constexpr (requires(const T &record) { record.getName(); })
            return requireRecord().getName().value_or(QString());
        else
            return QString();
    }

    using platform::PlatformObject::getAdapter;
    platform::ObjectPtr getAdapter(std::type_index adapterType) const override
    {
        if (adapterType == std::type_index(typeid(RecordKey)))
            return std::make_shared<RecordKey>(std::type_index(typeid(T)), requireRecord().getId());
        return ModelNode::getAdapter(adapterType);
    }

protected:
    // The wrapped record; NullValueError when the node holds none.
    const T &requireRecord() const
    {
        if (!m_record)
            throw platform::NullValueError(QStringLiteral("Record node without a record"));
        return *m_record;
    }

private:
    std::shared_ptr<T> m_record;
};

} // namespace quillmere
