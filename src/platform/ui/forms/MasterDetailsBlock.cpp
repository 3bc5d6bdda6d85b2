#include "platform/ui/forms/MasterDetailsBlock.h"

#include "platform/ui/forms/DetailsPart.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"

#include <QLayout>
#include <QSplitter>
#include <QVBoxLayout>

namespace quillmere::platform {

MasterDetailsBlock::~MasterDetailsBlock() = default;

void MasterDetailsBlock::createContent(ManagedForm *managedForm)
{
    createContent(managedForm, managedForm->getForm()->getBody());
}

void MasterDetailsBlock::createContent(ManagedForm *managedForm, QWidget *parent)
{
    sashForm = new QSplitter(Qt::Horizontal, parent);
    if (!parent->layout())
        new QVBoxLayout(parent);
    parent->layout()->addWidget(sashForm);

    auto *master = new QWidget(sashForm);
    new QVBoxLayout(master);
    auto *details = new QWidget(sashForm);
    new QVBoxLayout(details);
    sashForm->addWidget(master);
    sashForm->addWidget(details);
    // Both sides share the width by weight, whatever their contents ask for:
    // a details side made lazily, when a row is first chosen, would otherwise
    // be left with what the master side's size hint does not take.
    sashForm->setChildrenCollapsible(false);
    setWeights({ 1, 1 });

    createMasterPart(managedForm, master);
    detailsPart = std::make_shared<DetailsPart>(managedForm, details);
    managedForm->addPart(detailsPart);
    registerPages(detailsPart.get());
    createToolBarActions(managedForm);
}

void MasterDetailsBlock::setWeights(const QList<int> &weights)
{
    if (!sashForm)
        return;
    for (int i = 0; i < weights.size() && i < sashForm->count(); ++i) {
        sashForm->setStretchFactor(i, weights[i]);
        QWidget *side = sashForm->widget(i);
        QSizePolicy policy = side->sizePolicy();
        policy.setHorizontalStretch(weights[i]);
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        side->setSizePolicy(policy);
    }
    // Sizes in proportion to the weights; the splitter scales them to its width.
    QList<int> sizes;
    for (const int weight : weights)
        sizes << weight * 1000;
    sashForm->setSizes(sizes);
}

} // namespace quillmere::platform
