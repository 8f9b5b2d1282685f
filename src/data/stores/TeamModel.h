/*
 * Holds the team's rows and its stream in two separate containers: the inherited store operations
 * reach the first through Entities(), and the stream operations work on the second and report
 * single-item changes through the injected signals.
 */
#pragma once

#include "data/stores/ITeamModel.h"
#include "data/MainSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace vexa::game
{

// The Team store. Stream operations never touch the rows of the store, and store operations never touch
// the stream.
class TeamModel final : public vexa::platform::Injectable, public ITeamModel
{
public:
    // Each signal is tested before it is dispatched, so the stream changes even where one is
    // absent.
    vexa::platform::Inject<vexa::game::TeamStreamItemAddedSignal> TeamStreamItemAddedSignal{this};
    vexa::platform::Inject<vexa::game::TeamStreamItemUpdatedSignal> TeamStreamItemUpdatedSignal{this};
    vexa::platform::Inject<vexa::game::TeamStreamItemRemovedSignal> TeamStreamItemRemovedSignal{this};

    EntityList& Entities() override { return _entities; }
    const EntityList& Entities() const override { return _entities; }

    // A reference to the live list: later stream operations change it and can invalidate iterators
    // into it.
    const TeamStreamItems& SortedTeamStreamItems() const override { return _sortedStreamItems; }
    void InitTeamStream(const EntityList& entities) override;
    void AddOrUpdateTeamStreamItem(std::shared_ptr<TeamStreamEntity> item) override;
    void RemoveTeamStreamItem(std::type_index type, std::uint32_t id) override;

private:
    EntityList _entities;
    TeamStreamItems _sortedStreamItems;
};

}  // namespace vexa::game
