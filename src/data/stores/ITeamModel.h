#pragma once

#include "data/stores/IEntityModel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

namespace vexa::game
{

class TeamStreamEntity;

// The team store: the team's rows, and apart from them the team stream (chat and requests) in creation order.
class ITeamModel : public IEntityModel
{
public:
    using TeamStreamItems = std::vector<std::shared_ptr<TeamStreamEntity>>;
    // The stream keeps this many items, the newest: the server decides how many it sends.
    static constexpr std::size_t MaxTeamStreamItems = 200;

    virtual const TeamStreamItems& SortedTeamStreamItems() const = 0;
    // Replaces the stream by the stream rows of the list, oldest first, the newest MaxTeamStreamItems of
    // them; no signal.
    virtual void InitTeamStream(const EntityList& entities) = 0;
    // Replaces in place the item of the same id and exactly the same class (updated signal), else appends
    // it at the end without re-sorting (added signal), dropping the oldest item beyond MaxTeamStreamItems.
    virtual void AddOrUpdateTeamStreamItem(std::shared_ptr<TeamStreamEntity> item) = 0;
    // Removes the first item of this id and exactly this class (removed signal); nothing when there is none.
    virtual void RemoveTeamStreamItem(std::type_index type, std::uint32_t id) = 0;
};

}  // namespace vexa::game
