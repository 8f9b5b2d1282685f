/*
 * Keeps the team stream as a vector bounded by MaxTeamStreamItems. InitTeamStream swaps in a whole
 * list silently, while the other two operations change one item first and dispatch the matching
 * signal afterwards, so a listener that reads the stream finds the change already made.
 */
#include "data/stores/TeamModel.h"

#include "data/rows/TeamRows.h"

#include <algorithm>

namespace vexa::game
{
namespace
{
bool IsSameItem(const TeamStreamEntity& stored, std::type_index type, std::uint32_t id)
{
    // typeid looks through the reference to the object's runtime class, so two kinds of stream
    // item may share an id without being confused.
    return stored.id == id && std::type_index(typeid(stored)) == type;
}
}  // namespace

void TeamModel::InitTeamStream(const EntityList& entities)
{
    TeamStreamItems items = entities.OfType<TeamStreamEntity>();
    // Equal stamps may come out in any order; stable sorting keeps the reply's.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->CreatedDateTime < b->CreatedDateTime; });
    // With 250 items the first 50 are erased, which leaves the newest 200.
    if (items.size() > MaxTeamStreamItems)
        items.erase(items.begin(), items.end() - static_cast<std::ptrdiff_t>(MaxTeamStreamItems));
    _sortedStreamItems = std::move(items);
}

void TeamModel::AddOrUpdateTeamStreamItem(std::shared_ptr<TeamStreamEntity> item)
{
    if (item == nullptr) return;
    const TeamStreamEntity& row = *item;
    const std::type_index type(typeid(row));
    for (auto& stored : _sortedStreamItems)
        if (IsSameItem(*stored, type, item->id))
        {
            stored = item;
            if (TeamStreamItemUpdatedSignal) TeamStreamItemUpdatedSignal->Dispatch(item);
            return;
        }
    _sortedStreamItems.push_back(item);
    // The 201st item pushes out the front one, for which no removed signal is sent.
    if (_sortedStreamItems.size() > MaxTeamStreamItems) _sortedStreamItems.erase(_sortedStreamItems.begin());
    if (TeamStreamItemAddedSignal) TeamStreamItemAddedSignal->Dispatch(item);
}

void TeamModel::RemoveTeamStreamItem(std::type_index type, std::uint32_t id)
{
    const auto found = std::find_if(_sortedStreamItems.begin(), _sortedStreamItems.end(),
                                    [&](const auto& stored) { return IsSameItem(*stored, type, id); });
    if (found == _sortedStreamItems.end()) return;
    // This copy keeps the item alive past the erase, so that the signal can still hand it over.
    std::shared_ptr<TeamStreamEntity> removed = *found;
    _sortedStreamItems.erase(found);
    if (TeamStreamItemRemovedSignal) TeamStreamItemRemovedSignal->Dispatch(removed);
}

}  // namespace vexa::game
