#pragma once

#include "data/stores/IEntityModel.h"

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

    virtual const TeamStreamItems& SortedTeamStreamItems() const = 0;
    // Replaces the stream by every stream row of the list, oldest first; no signal.
    virtual void InitTeamStream(const EntityList& entities) = 0;
    // Replaces in place the item of the same id and exactly the same class (updated signal), else appends
    // it at the end without re-sorting (added signal).
    virtual void AddOrUpdateTeamStreamItem(std::shared_ptr<TeamStreamEntity> item) = 0;
    // Removes the first item of this id and exactly this class (removed signal); nothing when there is none.
    virtual void RemoveTeamStreamItem(std::type_index type, std::uint32_t id) = 0;
};

}  // namespace vexa::game
