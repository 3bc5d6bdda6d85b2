#include "persistence/RegistryLoad.h"
#include "model/DetailProfileRecord.h"
#include "model/RecordLink.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

std::shared_ptr<DetailProfileRecord> profile(int32_t id)
{
    auto record = std::make_shared<DetailProfileRecord>();
    record->setId(id);
    return record;
}

// A link as the listing reads it: the linked profile is a stub with its id only.
std::shared_ptr<RecordLink> linkTo(int32_t id)
{
    auto link = std::make_shared<RecordLink>();
    link->setLinkedRecord(profile(id));
    return link;
}

TEST(RegistryLoadTest, profileLinksPointAtTheListsOwnRecords)
{
    auto first = profile(1);
    auto second = profile(2);
    auto links = makeRecordList<RecordLink>();
    for (const int32_t target : { 2, 1, 99 })
        links->push_back(linkTo(target));
    links->push_back(std::make_shared<RecordLink>());
    first->setFirstItems(links);
    // The second profile links back to the first, which comes earlier in the list.
    auto back = makeRecordList<RecordLink>();
    back->push_back(linkTo(1));
    second->setFirstItems(back);

    auto list = makeRecordList<DetailProfileRecord>();
    list->push_back(first);
    list->push_back(second);
    RegistryLoad::resolveProfileLinks(list);

    EXPECT_EQ((*links)[0]->getLinkedRecord(), second);
    EXPECT_EQ((*links)[1]->getLinkedRecord(), first);
    EXPECT_EQ((*links)[2]->getLinkedRecord(), nullptr);
    EXPECT_EQ((*links)[3]->getLinkedRecord(), nullptr);
    EXPECT_EQ((*back)[0]->getLinkedRecord(), first);

    // Profiles that link to each other hold each other.
    first->setFirstItems(nullptr);
    second->setFirstItems(nullptr);
}

} // namespace
} // namespace quillmere
