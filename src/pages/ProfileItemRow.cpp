#include "pages/ProfileItemRow.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/CodedFlaggedLookup.h"
#include "model/DetailProfileRecord.h"
#include "model/RecordLink.h"

namespace quillmere {

ProfileItemRow::ProfileItemRow(std::shared_ptr<RecordLink> item)
    : m_item(std::move(item))
{ }

QString ProfileItemRow::getName() const
{
    if (!m_item || !m_item->getLinkedRecord())
        return {};
    const DetailProfileRecord &linked = *m_item->getLinkedRecord();
    if (linked.getName() || !linked.getId())
        return linked.getName().value_or(QString());
    // A stored link holds only the linked profile's id; the registry knows its name.
    AppActivator *activator = AppActivator::getDefault();
    if (!activator || !activator->getRecordRegistry())
        return {};
    const auto &profiles = activator->getRecordRegistry()->getDetailProfileRecordMap();
    const auto found = profiles.find(*linked.getId());
    return found != profiles.end() && found->second ? found->second->getName().value_or(QString())
                                                    : QString();
}

QString ProfileItemRow::getValueText() const
{
    return m_item ? formatValue(m_item->getValue()) : QString();
}

QString ProfileItemRow::getCodeText() const
{
    if (!m_item || !m_item->getCodedLookup())
        return {};
    return m_item->getCodedLookup()->getName().value_or(QString());
}

QString ProfileItemRow::formatValue(const std::optional<float> &value)
{
    if (!value)
        return {};
    // Plain digits (the number field takes no exponent), without trailing zeros.
    QString text = QString::number(static_cast<double>(*value), 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString ProfileItemRowLabelProvider::getText(const platform::ObjectPtr &element) const
{
    const auto *row = dynamic_cast<const ProfileItemRow *>(element.get());
    if (!row)
        return {};
    switch (m_column) {
    case 0:
        return row->getName();
    case 1:
        return row->getValueText();
    default:
        return row->getCodeText();
    }
}

int ProfileItemNameSorter::compare(
    const platform::StructuredViewer *, const platform::ObjectPtr &e1, const platform::ObjectPtr &e2) const
{
    const auto *first = dynamic_cast<const ProfileItemRow *>(e1.get());
    const auto *second = dynamic_cast<const ProfileItemRow *>(e2.get());
    const QString a = first ? first->getName() : QString();
    const QString b = second ? second->getName() : QString();
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace quillmere
