#pragma once

#include "developer/DeveloperBuild.h"
#include "platform/core/GameObject.h"

#include <memory>

namespace vexa::game::developer
{

// One entry of a spawn-timing table: a template and what to warm up before it is first spawned.
struct SpawnItem
{
    enum class Prewarm
    {
        None = 0,
        Shader = 1,
        Scene = 2,
    };

    SpawnItem() = default;
    SpawnItem(std::shared_ptr<const vexa::platform::GameObject> templateObject)
        : prefab(std::move(templateObject))
    {
    }
    operator const std::shared_ptr<const vexa::platform::GameObject>&() const { return prefab; }

    Prewarm option = Prewarm::None;
    std::shared_ptr<const vexa::platform::GameObject> prefab;
    bool isLoaded = false;
    int Usages = 0;
};

}  // namespace vexa::game::developer
