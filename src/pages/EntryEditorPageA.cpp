/*
 * Builds the references page by handing PictureListPage small functions that read, write and
 * create the entry's image items, along with the page's texts and the kind of its items. What it
 * adds of its own is a listener that trims the name field. The query helper is held by plain
 * pointer in the dirty callback, so it must live as long as that callback can be called.
 */
#include "pages/EntryEditorPageA.h"

#include "editors/RecordQueryHelper.h"

#include <QEvent>

namespace quillmere {

namespace {

// Writes the field's text back without its trailing blanks when the field
// loses the focus.
class TrailingBlankFocusListener : public QObject
{
public:
    explicit TrailingBlankFocusListener(QLineEdit *field)
        : QObject(field)
        , m_field(field)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field && event->type() == QEvent::FocusOut) {
            QString text = m_field->text();
            qsizetype end = text.size();
            // Everything up to the space character counts as blank, so tabs and control characters
            // go too: "Map" followed by a space and a tab shrinks from 5 characters to 3, and a
            // text of blanks only becomes empty.
            while (end > 0 && text.at(end - 1).unicode() <= u' ')
                --end;
            if (end < text.size())
                m_field->setText(text.left(end));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_field;
};

} // namespace

EntryEditorPageA::EntryEditorPageA(platform::FormEditor *editor, RecordQueryHelper *queryHelper,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : PictureListPage(editor, PAGE_ID, tr("References"), queryHelper->getWorking(),
        [queryHelper] { queryHelper->updateDirty(); }, keyListener, mouseListener, focusListener,
        Kind {
            [](const EntryRecord &owner) { return owner.getImageItems(); },
            [](EntryRecord &owner, List items) { owner.setImageItems(std::move(items)); },
            [](std::shared_ptr<ImageRecord> image, const EntryRecord &owner, int position) {
                auto item = std::make_shared<PositionedImageItemB>();
                item->setImage(std::move(image));
                item->setParentId(owner.getId());
                item->setPosition(position);
                return item;
            },
            "EntryRecord/", ITEMS_KIND, true, tr("Entry") + tr(": ") + tr("References"),
            tr("References"), tr("The pictures the entry refers to, in their order."),
            tr("Reference"), tr("The selected picture, its name and its note."),
            AppConstants::translated(AppConstants::LABEL_NOTE),
        })
{ }

void EntryEditorPageA::nameFieldCreated(QLineEdit *nameText)
{
    // The field is the listener's parent and deletes it, so no pointer is kept here.
    new TrailingBlankFocusListener(nameText);
}

} // namespace quillmere
