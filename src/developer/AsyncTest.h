#pragma once

#include "developer/DeveloperBuild.h"
#include "developer/SpawnTable.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <memory>

namespace vexa::game::developer
{

// Spawns item 1 of its table a hundred times: once ten seconds after it starts, and once more on request
// when the application has run for twenty seconds.
class AsyncTest : public vexa::platform::Component
{
public:
    static constexpr int SpawnCount = 100;
    static constexpr std::size_t SpawnedItem = 1;

    std::shared_ptr<SpawnTable> table;

    void Spawn();

protected:
    void Start() override;

private:
    vexa::platform::Routine WaitAndSpawn();
    void SpawnAll();

    bool _spawnedOnRequest = false;
};

}  // namespace vexa::game::developer
