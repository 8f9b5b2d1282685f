#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vexa::platform
{

class Scene;
class Transform;
class Engine;

// A node of a scene: name, tag, layer, active flag, ordered children and components. Objects are owned by
// their parent, by their scene when they are roots, or by whoever holds a detached template.
class GameObject : public Object
{
public:
    // Creates an active object under `parent`, or as a root of the active scene when there is none.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Creates a root of the given scene.
    static GameObject* CreateInScene(std::string name, Scene& scene);
    // Creates a template: an object outside every scene whose components are never awoken or updated.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);

    // Deep-copies an object tree with its components, under `parent` (or as a root of the active scene).
    // The copies' Awake and OnEnable run during the call when the copy is active.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

    // Destroys at the end of the frame; handles read missing from then on.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);

    // Active objects of loaded scenes only, like the engine.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }
    bool IsTemplate() const { return _isTemplate; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy.
    GameObject* Parent() const { return _parent; }
    const std::vector<GameObject*>& Children() const { return _childView; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject* GetChild(std::size_t index) const;
    // worldPositionStays keeps the world placement; false keeps the local values.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Direct child by name, or a path of names separated by '/'.
    GameObject* FindChild(std::string_view pathOrName) const;
    bool IsChildOf(const GameObject& ancestor) const;
    // Path from the scene root, names joined by '/'.
    std::string Path() const;

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Component;
    friend class Engine;
    friend class Scene;
    friend class SceneManager;

    explicit GameObject(std::string name);

    Component& AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner);
    void UpdateActiveInHierarchy(bool parentActive);
    // Activation of a whole new tree: every flag first, then the callbacks, so that an Awake can find
    // every object of the tree.
    void ActivateNewTree(bool parentActive);
    void SetActiveFlags(bool parentActive);
    void RunActivationCallbacks();
    void RunDestroyCallbacks();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self);
    void RebuildChildView();
    void RemoveComponentNow(Component* component);
    static GameObject* CopyTree(const GameObject& original, GameObject* parent, Scene* scene,
                                std::unique_ptr<GameObject>* detachedOut);

    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<GameObject*> _childView;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isTemplate = false;
};

template <typename T>
std::unique_ptr<Component> CloneComponent(const Component& source)
{
    if constexpr (std::is_copy_constructible_v<T>)
        return std::make_unique<T>(static_cast<const T&>(source));
    else
        return nullptr;
}

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(AttachComponent(std::move(component), &CloneComponent<T>));
}

template <typename T>
T* GameObject::GetComponent() const
{
    for (const auto& component : _components)
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : _components)
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !_activeInHierarchy && !_isTemplate) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : _children)
    {
        if (!includeInactive && !child->_activeSelf) continue;
        if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    if (!includeInactive && !_activeSelf) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (const auto& child : _children)
        for (T* inChild : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(inChild);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const
{
    for (const GameObject* node = this; node != nullptr; node = node->_parent)
        if (auto* found = node->GetComponent<T>()) return found;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const
{
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace vexa::platform
