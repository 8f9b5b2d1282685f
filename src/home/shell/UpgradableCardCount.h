#pragma once

#include "data/rows/CardRows.h"
#include "data/stores/IEntityModel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>

namespace vexa::game::home::shell
{

// The account's power-up cards that can be upgraded, kept in step with the store card by card, so that a
// reply of thousands of card rows costs a look-up per row rather than a walk over the store per row. The
// first card of a frame counts the store afresh; the later ones of the frame (the rest of a reply's batch)
// move the count by their own change, once the store's order shows that no row went away, and take in the
// cards added behind the rows already counted. So every answer is a count over the whole store, except that
// a stored card edited or replaced in place without its signal is seen only from the next frame on.
class UpgradableCardCount
{
public:
    // Whether the card counts: a power-up with enough copies for its next level.
    static bool Counts(const CollectionCardEntity& card);

    // The store counted afresh.
    std::int32_t Recount(const IEntityModel& account);
    // The count once `card`, just stored in `account`, replaced the row of its id and shard or was added.
    std::int32_t Changed(const IEntityModel& account, const std::shared_ptr<CollectionCardEntity>& card);

private:
    static std::uint64_t KeyOf(const Entity& card);
    // Whether the rows already counted are still there: a removal anywhere before the last of them moves it
    // from its slot.
    bool StoreKeptItsRows(const IEntityModel& account) const;
    // Takes in the cards added after the rows already counted; false when one of them repeats a counted card.
    bool CountAddedRows(const IEntityModel& account, const CollectionCardEntity& changed, bool& changedAdded);
    void Remember(const IEntityModel& account);

    // The id and shard of every counted card: a store holds one row per card.
    std::unordered_set<std::uint64_t> _counted;
    const IEntityModel* _store = nullptr;
    bool _inStep = false;
    long long _frame = -1;
    // The store's length when last counted and the object then in its last slot.
    std::size_t _rowCount = 0;
    const Entity* _lastRow = nullptr;
};

}  // namespace vexa::game::home::shell
