#pragma once

#include <QList>
#include <QPointer>
#include <QSplitter>

#include <memory>

class QWidget;

namespace quillmere::platform {

class DetailsPart;
class ManagedForm;

// A master part beside a details part, split by a sash. Subclasses make the
// master part (which announces its selection with the managed form's
// fireSelectionChanged) and register the details page of each element type.
class MasterDetailsBlock
{
public:
    virtual ~MasterDetailsBlock();

    // Builds the block in the body of the managed form's scrolled form.
    void createContent(ManagedForm *managedForm);
    void createContent(ManagedForm *managedForm, QWidget *parent);

    DetailsPart *getDetailsPart() const { return detailsPart.get(); }
    QSplitter *getSashForm() const { return sashForm; }
    // Shares the width between the master and the details side in these
    // proportions (equal by default); the user may move the sash.
    void setWeights(const QList<int> &weights);

protected:
    virtual void createMasterPart(ManagedForm *managedForm, QWidget *parent) = 0;
    virtual void registerPages(DetailsPart *detailsPart) = 0;
    virtual void createToolBarActions(ManagedForm *managedForm) { (void)managedForm; }

    std::shared_ptr<DetailsPart> detailsPart;
    QPointer<QSplitter> sashForm;
};

} // namespace quillmere::platform
