/*
 * Builds the section, button column and preview of a details page and passes the editor's
 * listeners and dirty callback on to the controls. A subclass calls createSectionClient first,
 * which needs the form handed over by initialize, and fills the returned client with its own
 * controls. The section stored there later becomes the parent of the picture viewer. showPreview
 * falls back to m_placeholder, so the subclass sets that pixmap before its first preview.
 */
#include "pages/PictureDetailsPageBase.h"

#include "editors/PictureViewerDialog.h"
#include "model/AppConstants.h"
#include "model/ImageRecord.h"
#include "pages/ImageDataConverter.h"
#include "pages/PictureFile.h"
#include "pages/RecordPageFields.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/LayoutData.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/TableWrapData.h"
#include "platform/ui/forms/TableWrapLayout.h"

#include <QLabel>
#include <QPushButton>

namespace quillmere {

PictureDetailsPageBase::PictureDetailsPageBase(std::function<void()> updateDirty,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : m_updateDirty(std::move(updateDirty))
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{ }

PictureDetailsPageBase::~PictureDetailsPageBase() = default;

void PictureDetailsPageBase::updateDirty() const
{
    // An empty callback is allowed here; calling an empty std::function would throw.
    if (m_updateDirty)
        m_updateDirty();
}

platform::FormToolkit &PictureDetailsPageBase::toolkit() const
{
    return m_managedForm->getToolkit();
}

platform::Section *PictureDetailsPageBase::section() const
{
    return m_section;
}

QWidget *PictureDetailsPageBase::createSectionClient(
    QWidget *parent, const QString &title, const QString &description)
{
    auto *wrap = new platform::TableWrapLayout(parent);
    wrap->setMargins(0, 0, 0, 0);
    platform::TableWrapData sectionData(
        platform::TableWrapData::FILL, platform::TableWrapData::TOP);
    sectionData.grabHorizontal = true;
    m_section = toolkit().createSection(
        parent, platform::Section::TITLE_BAR | platform::Section::DESCRIPTION, sectionData);
    m_section->setText(title);
    m_section->setDescription(description);
    QWidget *client = toolkit().createComposite(m_section);
    m_section->setClient(client);
    return client;
}

std::vector<QPushButton *> PictureDetailsPageBase::createButtonColumn(
    QWidget *client, const QStringList &labels, const std::vector<const char *> &names)
{
    // The button box takes optional texts, so the plain labels are wrapped first; the call below
    // then fills buttons in label order.
    std::vector<std::optional<QString>> texts(labels.begin(), labels.end());
    std::vector<QPushButton *> buttons;
    QWidget *box = platform::FormControlHelper::createButtonBox(client, texts, buttons, true);
    platform::setLayoutData(box, platform::GridData(platform::GridData::VERTICAL_ALIGN_BEGINNING));
    // Stops at the shorter list, so two labels with one name leave the second button unnamed.
    for (std::size_t i = 0; i < buttons.size() && i < names.size(); ++i)
        buttons[i]->setObjectName(QLatin1String(names[i]));
    return buttons;
}

void PictureDetailsPageBase::showPreview(
    QLabel *label, const std::shared_ptr<ImageRecord> &image, int longSide) const
{
    const QImage decoded
        = PictureFile::decodeStored(image ? image->getScaledImageData() : std::nullopt);
    // Absent, empty and undecodable bytes arrive here alike as a null image.
    if (decoded.isNull()) {
        label->setPixmap(m_placeholder);
    } else {
        // With longSide 400 a 1600 by 1200 copy becomes 400 by 300; a copy smaller than longSide
        // is enlarged.
        const QSize size = PictureFile::truncatedToLongSide(decoded.size(), longSide);
        label->setPixmap(
            QPixmap::fromImage(ImageDataConverter::scale(decoded, size.width(), size.height())));
    }
    // The label takes the height of what it shows: an upright picture is not
    // cut off, a wide one leaves no gap under it.
    const platform::LayoutData layoutData = platform::LayoutData::of(label);
    // Compares against the pixmap set above, so the layout data is replaced only when the height
    // changes. A label without grid data keeps its layout.
    if (const platform::GridData *grid = layoutData.grid();
        grid && grid->heightHint != label->pixmap().height()) {
        // The grid data is read through a const pointer, so a copy is changed and set again.
        platform::GridData data = *grid;
        data.heightHint = label->pixmap().height();
        platform::setLayoutData(label, data);
    }
}

void PictureDetailsPageBase::viewImage(const std::shared_ptr<ImageRecord> &image) const
{
    // Without a picture no viewer opens.
    if (!image)
        return;
    PictureViewerDialog::view(m_section,
        AppConstants::translated(AppConstants::PICTURE_VIEWER_TITLE),
        { PictureViewerDialog::viewingCopy(*image) }, 0);
}

void PictureDetailsPageBase::listenTo(QWidget *field)
{
    RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
}

} // namespace quillmere
