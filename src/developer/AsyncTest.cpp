/*
 * Drives the spawn table along two independent paths, a coroutine begun in Start and the public
 * Spawn call, which both end in SpawnAll.
 */
#include "developer/AsyncTest.h"

#include "platform/core/EngineTime.h"
#include "platform/core/Log.h"

namespace vexa::game::developer
{
using namespace vexa::platform;

void AsyncTest::Start()
{
    Log::Info("Waiting 10 second...");
    StartRoutine(WaitAndSpawn());
}

Routine AsyncTest::WaitAndSpawn()
{
    co_await WaitForSeconds{10.0f};
    SpawnAll();
    Log::Info("Done!");
}

void AsyncTest::Spawn()
{
    // A call that comes too early does not use up the request: one at 15 seconds does nothing, one
    // at 25 still spawns.
    if (_spawnedOnRequest || EngineTime::RealtimeSinceStartup() < 20.0) return;
    _spawnedOnRequest = true;
    SpawnAll();
    Log::Info("Done 3!");
}

void AsyncTest::SpawnAll()
{
    if (!table) return;
    for (int i = 0; i < SpawnCount; ++i) table->Spawn(SpawnedItem);
}

}  // namespace vexa::game::developer
