#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::platform
{

class GameObject;

// Tells apart the loaded instances of scenes, also two of one build index; 0 names none.
using SceneInstanceId = std::uint64_t;

// A loaded scene: the roots it owns, its name, its build index and the id of this instance.
class Scene
{
public:
    Scene(std::string name, int buildIndex, SceneInstanceId instanceId = 0);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    SceneInstanceId InstanceId() const { return _instanceId; }
    bool IsLoaded() const { return _loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t RootCount() const { return _roots.size(); }

private:
    friend class GameObject;
    friend class SceneManager;

    std::string _name;
    int _buildIndex;
    SceneInstanceId _instanceId;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace vexa::platform
