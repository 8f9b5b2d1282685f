#pragma once

#include "developer/DeveloperBuild.h"
#include "developer/SpawnItem.h"
#include "platform/core/GameObject.h"

#include <cstddef>
#include <vector>

namespace vexa::game::developer
{

// A table of templates whose spawning a developer times: each spawn logs the template's name and the
// seconds it took.
class SpawnTable
{
public:
    std::vector<SpawnItem> items;

    // The spawned copy, at the origin with no rotation; none for an index without a template.
    vexa::platform::GameObject* Spawn(std::size_t index);
    // There is no shader cache to warm in this client; the time taken is logged all the same.
    void PrewarmAll();
    void Prewarm() {}
};

}  // namespace vexa::game::developer
