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

    createMasterPart(managedForm, master);
    detailsPart = std::make_shared<DetailsPart>(managedForm, details);
    managedForm->addPart(detailsPart);
    registerPages(detailsPart.get());
    createToolBarActions(managedForm);
}

} // namespace quillmere::platform
