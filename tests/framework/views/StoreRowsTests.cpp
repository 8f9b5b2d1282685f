/*
 * Checks the accessors that read rows from a store that may be absent. A small in-memory store
 * with two row classes stands behind them, reached through a shared and through a raw pointer. An
 * absent store and an absent row give the same empty result, null or no rows.
 */
#include "framework/views/StoreRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game
{
namespace
{
struct UserRow
{
    std::uint32_t id = 0;
};
struct TeamRow
{
    std::uint32_t id = 0;
};

// The part of a store that the accessors read: rows of two classes, in arrival order.
struct RowStore
{
    struct List
    {
        // Refers to the store instead of holding rows, so a List is usable only as long as its
        // store lives.
        const RowStore* store;
        template <typename T>
        std::vector<std::shared_ptr<T>> OfType() const
        {
            return store->All<T>();
        }
    };

    std::vector<std::shared_ptr<UserRow>> users;
    std::vector<std::shared_ptr<TeamRow>> teams;

    template <typename T>
    const std::vector<std::shared_ptr<T>>& All() const
    {
        // Every other type falls to the teams branch, but a third class would not compile, as its
        // vector type would not match the return type.
        if constexpr (std::is_same_v<T, UserRow>)
            return users;
        else
            return teams;
    }
    template <typename T>
    std::shared_ptr<T> GetElement() const
    {
        return All<T>().empty() ? nullptr : All<T>().front();
    }
    template <typename T>
    std::shared_ptr<T> GetElementById(std::uint32_t id) const
    {
        // The search goes in arrival order, so the earliest row wins if an id occurs twice.
        for (const auto& row : All<T>())
            if (row->id == id) return row;
        return nullptr;
    }
    List Entities() const { return List{this}; }
};

TEST(StoreRowsTest, AMissingStoreReadsAsOneWithoutRowsAndAStoreGivesItsRowsOfTheAskedClass)
{
    auto store = std::make_shared<RowStore>();
    store->users = {std::make_shared<UserRow>(UserRow{7}), std::make_shared<UserRow>(UserRow{9})};
    const std::shared_ptr<RowStore> missing;
    const RowStore* unbound = nullptr;

    EXPECT_EQ(RowOf<UserRow>(missing), nullptr);
    EXPECT_EQ(RowOf<UserRow>(unbound), nullptr);
    EXPECT_EQ(RowOf<UserRow>(missing, 9), nullptr);
    EXPECT_TRUE(RowsOf<UserRow>(missing).empty());

    // Pointers are compared, so an equal copy of the row would not do.
    EXPECT_EQ(RowOf<UserRow>(store), store->users[0]) << "the first row of the class";
    EXPECT_EQ(RowOf<UserRow>(store.get()), store->users[0]);
    EXPECT_EQ(RowOf<TeamRow>(store), nullptr) << "no row of that class";
    EXPECT_EQ(RowOf<UserRow>(store, 9), store->users[1]);
    // The ids are 7 and 9; 8 lies between them and must not find a neighbour.
    EXPECT_EQ(RowOf<UserRow>(store, 8), nullptr);
    EXPECT_EQ(RowsOf<UserRow>(store), store->users);
}

}  // namespace
}  // namespace vexa::game
