/*
 * Adds a count row between the weight row and the member and notes rows of the base page. Edits
 * reach the item through the base's write, and refresh calls back here to fill the field.
 */
#include "pages/EntityDetailsComposite.h"

#include "model/EntryMeasureItem.h"
#include "platform/base/JavaText.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "wizards/DigitVerifyListener.h"

#include <QLineEdit>

namespace quillmere {

EntityDetailsComposite::EntityDetailsComposite(
    EntityDetailsOwner &owner, std::shared_ptr<Weight> weight, SharedListeners listeners)
    : EntityDetailsPageBase(owner, std::move(weight), listeners, 8)
{ }

EntityDetailsComposite::~EntityDetailsComposite() = default;

void EntityDetailsComposite::createMainRows(platform::FormToolkit &toolkit, QWidget *client)
{
    using platform::GridData;
    createWeightRow(toolkit, client);

    createCaption(toolkit, client, tr("Count"));
    GridData countData(48, GridData::DEFAULT);
    countData.horizontalSpan = COLUMNS - 1;
    m_countText = toolkit.createText(client, QString(), countData);
    m_countText->setObjectName(QStringLiteral("countText"));
    m_countText->setMaxLength(4);
    m_countText->setValidator(new DigitVerifyListener(m_countText));
    share(m_countText);
    connect(m_countText, &QLineEdit::textChanged, this, [this](const QString &text) {
        // An empty field stores no number, which stays distinct from zero: "" gives nullopt, "0"
        // gives 0. The limit of four characters keeps the value far inside int32_t.
        write([&text](EntryMeasureItem &item) {
            bool ok = false;
            const int count = platform::JavaText::trim(text).toInt(&ok);
            item.setNumber(ok ? std::optional<int32_t>(count) : std::nullopt);
        });
    });

    createMemberRow(toolkit, client);
    createNotesRow(toolkit, client);
}

// Runs while the base has its refreshing flag set, so the textChanged that setText fires writes
// nothing back into the item.
void EntityDetailsComposite::refreshOwnRows(const EntryMeasureItem &item)
{
    m_countText->setText(item.getNumber() ? QString::number(*item.getNumber()) : QString());
}

} // namespace quillmere
