/*
 * Exercises the row allocator from outside, through the addresses it hands out and the byte count
 * in FreeBytes. Allocate and Deallocate are checked on raw blocks first, then New and Delete on a
 * type whose constructor can throw, then rows from the entity factory that one thread builds and
 * another releases. The free count must be read right before the step under test, because earlier
 * allocations move it. Builds with the address sanitizer add a check that a freed block is
 * poisoned.
 */
#include "data/rows/RowMemory.h"

#include "data/rows/CardRows.h"
#include "data/rows/EntityTypeMapper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace vexa::game
{
namespace
{
TEST(RowMemoryTest, AFreedBlockServesTheNextRowOfItsSizeClassOnly)
{
    void* warm = RowMemory::Allocate(100);  // the class of sizes 97 to 112 has a chunk from here on
    // The class already has its chunk, so freeing this block is the one change between the two
    // counts. It adds 112 bytes, not 100, as a block has the full size of its class.
    void* first = RowMemory::Allocate(100);
    const std::size_t freeBefore = RowMemory::FreeBytes();
    RowMemory::Deallocate(first, 100);
    EXPECT_EQ(RowMemory::FreeBytes(), freeBefore + 112);

    void* otherClass = RowMemory::Allocate(120);
    EXPECT_NE(otherClass, first) << "a block serves its own size class only";
    // 112 is the upper end of the class 97 to 112, so this request fits the block that was freed
    // as 100.
    void* again = RowMemory::Allocate(112);
    EXPECT_EQ(again, first) << "the last block freed in a class is handed out first";

    // Past the largest pooled size every block comes from the C++ allocator and is kept by nobody.
    const std::size_t freeWithoutLarge = RowMemory::FreeBytes();
    RowMemory::Deallocate(RowMemory::Allocate(4096), 4096);
    EXPECT_EQ(RowMemory::FreeBytes(), freeWithoutLarge);

    // The first block is not listed because again is the same address; naming both would free it
    // twice.
    for (auto [block, size] : {std::pair{warm, 100}, {otherClass, 120}, {again, 112}})
        RowMemory::Deallocate(block, static_cast<std::size_t>(size));
}

TEST(RowMemoryTest, ARowThatFailsToBuildGivesItsBlockBack)
{
    struct Failing
    {
        explicit Failing(bool fail)
        {
            if (fail) throw std::runtime_error("bad row");
        }
        char bytes[200] = {};
    };
    RowMemory::Delete(RowMemory::New<Failing>(false));  // warms the class
    const std::size_t freeBefore = RowMemory::FreeBytes();
    // The throw comes from the constructor, when New already holds a block for the 200 bytes.
    EXPECT_THROW(RowMemory::New<Failing>(true), std::runtime_error);
    EXPECT_EQ(RowMemory::FreeBytes(), freeBefore);
}

TEST(RowMemoryTest, RowsOutliveTheirReplyAndMayBeReleasedOnAnotherThread)
{
    const auto factory = EntityTypeMapper::GetEntityTypeByName(CollectionCardEntity::TableName);
    ASSERT_NE(factory, nullptr);
    auto row = std::static_pointer_cast<CollectionCardEntity>(factory());
    row->v_card.Edit().name = "mine";
    row->v_power_up.Edit().id = 12;
    const CollectionCardEntity copy = *row;
    EXPECT_EQ(copy.v_card->name, "mine") << "a copy builds nested rows of its own";

    std::size_t keptOnThatThread = 0;
    // The join comes before the count is read, so the write made on the other thread is visible
    // here.
    std::thread([&] {
        row.reset();
        keptOnThatThread = RowMemory::FreeBytes();
    }).join();
    EXPECT_GT(keptOnThatThread, 0u) << "the releasing thread keeps the blocks for its own next rows";
    EXPECT_EQ(copy.v_power_up->id, 12u);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(RowMemoryDeathTest, ABlockUsedAfterItWasFreedIsReported)
{
    // The statement runs in a child process, which the sanitizer ends. The volatile pointer keeps
    // the write from being optimised away.
    EXPECT_DEATH(
        {
            auto* block = static_cast<volatile char*>(RowMemory::Allocate(64));
            RowMemory::Deallocate(const_cast<char*>(block), 64);
            block[8] = 1;
        },
        "use-after-poison");
}
#endif
}  // namespace
}  // namespace vexa::game
