#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vexa::platform
{

class GameObject;

// A loaded scene: the roots it owns, its name and its build index.
class Scene
{
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t RootCount() const { return _roots.size(); }

private:
    friend class GameObject;
    friend class SceneManager;

    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace vexa::platform
