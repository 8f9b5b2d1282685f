/*
 * Answers how many upgradable power-up cards a store holds, either by walking all rows or by
 * adjusting a remembered set of card keys. Changed takes the short way only while the store, the
 * frame and the last counted row match what Remember noted, and falls back to Recount on any
 * doubt. Both ways end in Remember, which sets the point the next change is measured from.
 */
#include "home/shell/UpgradableCardCount.h"

#include "platform/core/Engine.h"

#include <typeinfo>

namespace vexa::game::home::shell
{
namespace
{
// The frame now running, or none without an engine (then every change counts afresh).
long long CurrentFrame()
{
    const vexa::platform::Engine* engine = vexa::platform::Engine::TryCurrent();
    return engine != nullptr ? engine->GetTimeState().frameCount : -1;
}

// The type must match exactly: a row of a class derived from CollectionCardEntity gives null too.
const CollectionCardEntity* AsCard(const EntityPtr& row)
{
    if (row == nullptr) return nullptr;
    const Entity& entity = *row;
    return typeid(entity) == typeid(CollectionCardEntity) ? static_cast<const CollectionCardEntity*>(&entity)
                                                          : nullptr;
}
}  // namespace

bool UpgradableCardCount::Counts(const CollectionCardEntity& card)
{
    return card.type == "power_up" && card.CanBeUpgraded();
}

std::uint64_t UpgradableCardCount::KeyOf(const Entity& card)
{
    // The id fills the high 32 bits and the shard the low ones: id 5 with shard 2 gives
    // 21474836482. Narrowing the shard first keeps a negative one from spreading its sign into the
    // id.
    return (std::uint64_t{card.id} << 32) | static_cast<std::uint32_t>(card.shard);
}

std::int32_t UpgradableCardCount::Recount(const IEntityModel& account)
{
    _counted.clear();
    std::int32_t count = 0;
    for (const EntityPtr& row : account.Entities())
        if (const CollectionCardEntity* card = AsCard(row); card != nullptr && Counts(*card))
        {
            // Rows are counted here and distinct cards in the set, so three counted rows with one
            // key repeated give 3 against 2, and the answer stays 3.
            ++count;
            _counted.insert(KeyOf(*card));
        }
    // Two rows of one card are not the store's doing: such a store is counted afresh every time.
    _inStep = static_cast<std::size_t>(count) == _counted.size();
    Remember(account);
    return count;
}

std::int32_t UpgradableCardCount::Changed(const IEntityModel& account,
                                          const std::shared_ptr<CollectionCardEntity>& card)
{
    const long long frame = CurrentFrame();
    // The test for a negative frame matters because without an engine both frames are -1 and would
    // compare as equal.
    if (!_inStep || _store != &account || card == nullptr || frame < 0 || frame != _frame ||
        !StoreKeptItsRows(account))
        return Recount(account);
    bool added = false;
    // A false return may leave some of the new keys in the set; Recount clears it before counting.
    if (!CountAddedRows(account, *card, added)) return Recount(account);
    if (!added)
    {
        // Replaced in place: only the look-up of its id tells that the store holds this very row.
        if (account.GetElementById<CollectionCardEntity>(card->id) != card) return Recount(account);
        // Inserting a held key or erasing an absent one changes nothing, so the size moves only
        // when the card's standing does: 7 becomes 6 when a counted card no longer qualifies.
        if (Counts(*card))
            _counted.insert(KeyOf(*card));
        else
            _counted.erase(KeyOf(*card));
    }
    Remember(account);
    return static_cast<std::int32_t>(_counted.size());
}

bool UpgradableCardCount::StoreKeptItsRows(const IEntityModel& account) const
{
    const EntityList& rows = account.Entities();
    if (rows.size() < _rowCount) return false;
    // With 10 rows counted, removing slot 4 shifts the last one from slot 9 to 8, so slot 9 no
    // longer matches even if a new row has filled it. Replacing that last row with another object
    // also fails the test and leads to a recount.
    return _rowCount == 0 || rows[_rowCount - 1].get() == _lastRow;
}

bool UpgradableCardCount::CountAddedRows(const IEntityModel& account, const CollectionCardEntity& changed,
                                         bool& changedAdded)
{
    const EntityList& rows = account.Entities();
    for (std::size_t position = _rowCount; position < rows.size(); ++position)
    {
        const CollectionCardEntity* card = AsCard(rows[position]);
        if (card == nullptr) continue;
        if (card == &changed) changedAdded = true;
        if (Counts(*card) && !_counted.insert(KeyOf(*card)).second) return false;
    }
    return true;
}

void UpgradableCardCount::Remember(const IEntityModel& account)
{
    const EntityList& rows = account.Entities();
    _store = &account;
    _frame = CurrentFrame();
    _rowCount = rows.size();
    // Kept for comparing addresses only and never dereferenced, since the row may be gone by the
    // next change.
    _lastRow = rows.empty() ? nullptr : rows.back().get();
}

}  // namespace vexa::game::home::shell
