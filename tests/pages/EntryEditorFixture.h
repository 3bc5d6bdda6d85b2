/*
 * Starts the whole workbench on a seeded database and gives tests the pieces to build an entry,
 * store it and open it in the real editor. The usual order is newEntry, then the item helpers with
 * listOf to fill its lists, then store, open and show. The helpers fill objects in memory; store
 * is the step that writes to the database and makes the entry known to the registry. Dates are
 * fixed days in May 2026, so expected values can be written out in the tests.
 */
#pragma once

#include "editors/EntryFormEditor.h"
#include "model/EntryLabelledDateItem.h"
#include "model/EntryLookupSetItem.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecordEditorInput.h"
#include "model/ImageRecord.h"
#include "model/PositionedImageItemB.h"
#include "model/PositionedLinkRecord.h"
#include "workbench/AppWorkbenchFixture.h"
#include "workbench/RecordSeed.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace quillmere::test {

// The program's workbench on a database with a composite record and entries
// stored under it, with the entry editor opened on demand.
class EntryEditorFixture : public AppWorkbenchFixture
{
protected:
    // The base comes first because the seed is built on its activator, and the composite record is
    // registered before the workbench starts, so it is there from the first view on.
    void SetUp() override
    {
        AppWorkbenchFixture::SetUp();
        seed = std::make_unique<RecordSeed>(activator);
        related = seed->composite(QStringLiteral("North Meadow"), seed->group(0), seed->member(0, 0));
        seed->registry().addCompositeRecord(related);
        startWorkbench();
    }

    // The seed works on the base's activator and connection, so it goes before the base takes them
    // down.
    void TearDown() override
    {
        seed.reset();
        AppWorkbenchFixture::TearDown();
    }

    // The minutes are always 30: at(4, 12) is 4 May 2026, 12:30. Days run from 1 to 31; anything
    // else gives an invalid QDateTime.
    static QDateTime at(int day, int hour = 9)
    {
        return QDateTime(QDate(2026, 5, day), QTime(hour, 30));
    }

    // The items need one common type, or T can't be deduced. The list shares them with the caller,
    // so a test can go on using its own pointer to an item after putting it into an entry.
    template<typename T>
    static RecordList<T> listOf(std::initializer_list<std::shared_ptr<T>> items)
    {
        return std::make_shared<std::vector<std::shared_ptr<T>>>(items);
    }

    // A new entry under the related record on 4 May 2026, without children.
    std::shared_ptr<EntryRecord> newEntry() const
    {
        auto entry = std::make_shared<EntryRecord>();
        entry->setRelatedRecord(related);
        entry->setFirstDate(at(4, 12));
        return entry;
    }

    // Saves and commits before the registry learns of the entry. The same object is returned, and
    // tests read its id afterwards, for instance to build an event topic.
    std::shared_ptr<EntryRecord> store(const std::shared_ptr<EntryRecord> &entry)
    {
        ChangeDaoConstants::get().CHILD_COLLECTION_SYNC.save(seed->connection(), nullptr, entry);
        seed->connection().commit();
        seed->registry().addEntryRecord(entry);
        return entry;
    }

    // Without grams the item has no weight at all, which is not the same as a weight of 0.
    static std::shared_ptr<EntryMeasureItem> measure(
        int sequence, std::optional<double> grams, std::optional<QDateTime> date = std::nullopt)
    {
        auto item = std::make_shared<EntryMeasureItem>();
        item->setSequence(sequence);
        item->setFirstMeasure(grams);
        item->setDate(std::move(date));
        return item;
    }

    static std::shared_ptr<PositionedLinkRecord> link(const QString &name, int position)
    {
        auto item = std::make_shared<PositionedLinkRecord>();
        item->setName(name);
        item->setPosition(position);
        return item;
    }

    static std::shared_ptr<EntryLookupSetItem> datedItem(const QString &name, int position)
    {
        auto item = std::make_shared<EntryLookupSetItem>();
        item->setText(name);
        item->setPosition(position);
        item->setFirstDate(at(5));
        return item;
    }

    static std::shared_ptr<EntryLabelledDateItem> labelledItem(const QString &name, int position)
    {
        auto item = std::make_shared<EntryLabelledDateItem>();
        item->setText(name);
        item->setPosition(position);
        item->setDate(at(6));
        return item;
    }

    // A picture of the given colour as the stored JPEG and file bytes.
    static std::shared_ptr<PositionedImageItemB> picture(Qt::GlobalColor colour, int position)
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(colour);
        QPainter painter(&image);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPoint(200, 150), 80, 60);
        // Painting has to be finished before the image is encoded below.
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        auto record = std::make_shared<ImageRecord>();
        record->setName(QStringLiteral("picture %1").arg(position));
        record->setImageData(bytes);
        // Both sizes get the same bytes, so the scaled picture is 400 x 300 as well.
        record->setScaledImageData(bytes);
        auto item = std::make_shared<PositionedImageItemB>();
        item->setImage(record);
        item->setPosition(position);
        return item;
    }

    // Returns null when the workbench gives no editor of this type, so callers check the result.
    // Waiting events are handled first, to let the new editor settle before a test looks at it.
    EntryFormEditor *open(const std::shared_ptr<EntryRecord> &entry)
    {
        auto *editor = dynamic_cast<EntryFormEditor *>(page()->openEditor(
            std::make_shared<EntryRecordEditorInput>(entry, QString(), QString()),
            QString::fromLatin1(AppConstants::EDITOR_ENTRY_RECORD)));
        QApplication::processEvents();
        return editor;
    }

    // Shows the page of the editor with the id and returns it.
    template<typename Page>
    static Page *show(EntryFormEditor *editor, const char *pageId)
    {
        // Null when the id belongs to a page of another type.
        auto *page = dynamic_cast<Page *>(editor->setActivePage(QString::fromLatin1(pageId)));
        QApplication::processEvents();
        return page;
    }

    std::unique_ptr<RecordSeed> seed;
    std::shared_ptr<CompositeRecord> related;
};

} // namespace quillmere::test
