/*
 * Constructs scenes and hands out their roots as a copied list of non-owning pointers.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace vexa::platform
{

Scene::Scene(std::string name, int buildIndex, SceneInstanceId instanceId)
    : _name(std::move(name))
    , _buildIndex(buildIndex)
    , _instanceId(instanceId)
{
}

// Defined here because destroying the unique_ptrs in _roots needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

}  // namespace vexa::platform
