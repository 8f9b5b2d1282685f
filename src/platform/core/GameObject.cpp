/*
 * Builds, copies, moves, searches and destroys the object tree, and runs the component callbacks
 * when objects become active or inactive. A parent owns its children and a scene its roots, while
 * a template root belongs to whoever created it. An object is active when its own flag is set, its
 * parent is active (for a root, its scene is loaded) and it is neither a template nor being
 * destroyed. Callbacks can run arbitrary game code, so the tree walks hold handles and check them
 * before going on. Destroy queues the work for the end of a frame, and DestroyImmediate does it at
 * once.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace vexa::platform
{
namespace
{
Scene& ActiveSceneOrUntitled()
{
    SceneManager& scenes = Engine::Current().Scenes();
    if (Scene* active = scenes.GetActiveScene()) return *active;
    // Like the engine, there is always a scene to put new objects in.
    return scenes.LoadScene(-1, LoadSceneMode::Additive);
}

// Roots of a scene that is not loaded yet stay inactive, so their components get no Awake when
// they are added.
bool RootActive(const Scene* scene) { return scene != nullptr && scene->IsLoaded(); }

// Goes depth first, a parent before its children, and skips everything under an inactive object.
// The visitor returns true to end the whole search.
template <typename Visit>
bool VisitActive(GameObject& object, Visit& visit)
{
    if (!object.ActiveInHierarchy()) return false;
    if (visit(object)) return true;
    for (GameObject* child : object.Children())
        if (VisitActive(*child, visit)) return true;
    return false;
}

template <typename Visit>
void VisitLoadedScenes(Visit visit)
{
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (VisitActive(*root, visit)) return;
}
}  // namespace

GameObject::GameObject(std::string name)
    : _transform(std::make_unique<Transform>(*this))
{
    SetName(std::move(name));
}

GameObject::~GameObject()
{
    // Children first, then components, so that nothing outlives what it belongs to.
    _children.clear();
    _childView.clear();
    _components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    if (parent == nullptr) return CreateInScene(std::move(name), ActiveSceneOrUntitled());
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // Set before activation is worked out: a child of a template must stay inactive and its
    // components unregistered.
    raw->_isTemplate = parent->_isTemplate;
    raw->AttachTo(parent, parent->_scene, std::move(object));
    raw->UpdateActiveInHierarchy(parent->_activeInHierarchy);
    return raw;
}

GameObject* GameObject::CreateInScene(std::string name, Scene& scene)
{
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->AttachTo(nullptr, &scene, std::move(object));
    raw->UpdateActiveInHierarchy(RootActive(&scene));
    return raw;
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name)
{
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    object->_isTemplate = true;
    return object;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent)
{
    Scene* scene = parent != nullptr ? parent->_scene : &ActiveSceneOrUntitled();
    GameObject* copy = CopyTree(original, parent, scene, nullptr);
    // The whole tree exists before any Awake of the copies runs.
    copy->ActivateNewTree(parent != nullptr ? parent->_activeInHierarchy : RootActive(scene));
    return copy;
}

// The copy belongs to the parent or scene, or to the caller when detachedOut is given. Its active
// state is still false here, so AttachComponent registers the copied components without running
// Awake.
GameObject* GameObject::CopyTree(const GameObject& original, GameObject* parent, Scene* scene,
                                 std::unique_ptr<GameObject>* detachedOut)
{
    std::unique_ptr<GameObject> object(new GameObject(original.Name()));
    GameObject* raw = object.get();
    raw->_tag = original._tag;
    raw->_layer = original._layer;
    raw->_activeSelf = original._activeSelf;
    // Taken from the new parent and not from the original, which is how a template's copy becomes
    // an ordinary object.
    raw->_isTemplate = parent != nullptr && parent->_isTemplate;
    raw->_transform->CopyLocalFrom(*original._transform);
    if (detachedOut != nullptr)
        *detachedOut = std::move(object);
    else
        raw->AttachTo(parent, scene, std::move(object));
    for (const auto& component : original._components)
    {
        std::unique_ptr<Component> copy =
            component->_cloner != nullptr ? component->_cloner(*component) : nullptr;
        if (copy == nullptr)
        {
            Log::Error("component of '{}' cannot be copied and was left out of the copy", original.Name());
            continue;
        }
        raw->AttachComponent(std::move(copy), component->_cloner);
    }
    for (const auto& child : original._children) CopyTree(*child, raw, scene, nullptr);
    return raw;
}

void GameObject::Destroy(GameObject* object)
{
    if (object == nullptr || object->_destroying) return;
    // Makes a second Destroy do nothing. The object stays active until the queue runs, but if its
    // state is worked out again before then, the mark turns it inactive.
    object->_destroying = true;
    Engine::Current().QueueDestroy(*object);
}

void GameObject::Destroy(Component* component)
{
    if (component == nullptr || component->_destroying) return;
    component->_destroying = true;
    Engine::Current().QueueDestroy(*component);
}

void GameObject::DestroyImmediate(GameObject* object)
{
    if (object == nullptr) return;
    Handle<GameObject> handle(object);
    object->_destroying = true;
    // Runs while the object is still in the tree, so callbacks can still reach its parent and
    // path.
    object->RunDestroyCallbacks();
    // A destroy callback may already have destroyed the object.
    if (!handle) return;
    // Ownership ends with this local, which frees the object and everything below it.
    std::unique_ptr<GameObject> owned = object->DetachFromOwner();
    if (owned == nullptr) Log::Warning("'{}' is a template root: its owner must release it", object->Name());
}

void GameObject::DestroyImmediate(Component* component)
{
    if (component == nullptr) return;
    component->_gameObject->RemoveComponentNow(component);
}

GameObject* GameObject::Find(std::string_view name)
{
    GameObject* found = nullptr;
    const auto slash = name.find('/');
    if (slash != std::string_view::npos)
    {
        const std::string_view rootName = name.substr(0, slash);
        // For "Canvas/Panel/Title" the root must be named "Canvas", and FindChild then follows
        // "Panel/Title" from it. If that fails or the result is inactive, the search goes on to
        // the next root of that name.
        VisitLoadedScenes([&](GameObject& object) {
            if (object.Parent() != nullptr || object.Name() != rootName) return false;
            GameObject* child = object.FindChild(name.substr(slash + 1));
            if (child != nullptr && child->ActiveInHierarchy()) found = child;
            return found != nullptr;
        });
        return found;
    }
    VisitLoadedScenes([&](GameObject& object) {
        if (object.Name() == name) found = &object;
        return found != nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    GameObject* found = nullptr;
    VisitLoadedScenes([&](GameObject& object) {
        if (object.CompareTag(tag)) found = &object;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    VisitLoadedScenes([&](GameObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
        // Never stops the walk, so all the matches are collected.
        return false;
    });
    return found;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActiveInHierarchy(_parent != nullptr ? _parent->_activeInHierarchy : RootActive(_scene));
}

void GameObject::UpdateActiveInHierarchy(bool parentActive)
{
    const bool active = parentActive && _activeSelf && !_isTemplate && !_destroying;
    // The children's state depends on this object only through this flag, so when it is unchanged
    // nothing below needs a visit.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    Handle<GameObject> self(this);
    // Callbacks may add or destroy components: walk by index and re-check.
    for (std::size_t i = 0; i < _components.size() && self; ++i)
    {
        Component* component = _components[i].get();
        if (active != _activeInHierarchy) return;  // a callback toggled us back; it has done the rest
        if (active)
        {
            component->RunAwakeIfNeeded();
            if (self && _activeInHierarchy) component->RunEnable();
        }
        else
        {
            component->RunDisable();
            if (Engine* engine = Engine::TryCurrent()) engine->Routines().StopAll(*component);
        }
    }
    if (!self) return;
    // A copy of handles, because callbacks may add, move or destroy children during the walk. The
    // state is read again for each child, since a callback may also have switched this object.
    std::vector<Handle<GameObject>> children(_childView.begin(), _childView.end());
    for (auto& child : children)
        if (child && self) child->UpdateActiveInHierarchy(_activeInHierarchy);
}

void GameObject::ActivateNewTree(bool parentActive)
{
    // The flags of the whole tree are set before the first callback, so an Awake on the root
    // already sees its children as active. UpdateActiveInHierarchy instead switches one object at
    // a time.
    SetActiveFlags(parentActive);
    if (_activeInHierarchy) RunActivationCallbacks();
}

void GameObject::SetActiveFlags(bool parentActive)
{
    _activeInHierarchy = parentActive && _activeSelf && !_isTemplate && !_destroying;
    for (auto& child : _children) child->SetActiveFlags(_activeInHierarchy);
}

void GameObject::RunActivationCallbacks()
{
    Handle<GameObject> self(this);
    for (std::size_t i = 0; i < _components.size() && self && _activeInHierarchy; ++i)
    {
        Component* component = _components[i].get();
        // Awake may destroy its own component, and the handle shows that before RunEnable touches
        // it.
        Handle<Component> handle(component);
        component->RunAwakeIfNeeded();
        if (handle && _activeInHierarchy) component->RunEnable();
    }
    if (!self || !_activeInHierarchy) return;
    std::vector<Handle<GameObject>> children(_childView.begin(), _childView.end());
    // A child that an earlier callback switched off is skipped. One that a callback has already
    // activated is visited again without harm, as the component flags stop repeated calls.
    for (auto& child : children)
        if (child && child->_activeInHierarchy) child->RunActivationCallbacks();
}

void GameObject::RunDestroyCallbacks()
{
    Handle<GameObject> self(this);
    for (std::size_t i = 0; i < _components.size() && self; ++i) _components[i]->RunDestroy();
    if (!self) return;
    std::vector<Handle<GameObject>> children(_childView.begin(), _childView.end());
    for (auto& child : children)
        if (child) child->RunDestroyCallbacks();
    // Cleared last, so the object still counts as active while its own callbacks and those of its
    // children run.
    if (self) _activeInHierarchy = false;
}

GameObject* GameObject::GetChild(std::size_t index) const
{
    return index < _children.size() ? _children[index].get() : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays)
{
    if (parent == _parent && (parent != nullptr || _scene != nullptr)) return;
    if (parent == this || (parent != nullptr && parent->IsChildOf(*this)))
    {
        Log::Error("cannot make '{}' a child of itself or of its own child", Name());
        return;
    }
    // Read before detaching, while the old parent still takes part in the world placement.
    const Transform::WorldPlacement placement = _transform->GetWorldPlacement();
    std::unique_ptr<GameObject> self = DetachFromOwner();
    // A template root has neither parent nor scene to be taken from, so it stays as it is.
    if (self == nullptr) return;
    // Detaching clears _parent but keeps _scene, so an object moved to the root level stays in its
    // scene.
    Scene* scene =
        parent != nullptr ? parent->_scene : (_scene != nullptr ? _scene : &ActiveSceneOrUntitled());
    AttachTo(parent, scene, std::move(self));
    // AttachTo sets the scene of this object alone; its descendants must follow.
    SetSceneRecursive(scene);
    if (worldPositionStays) _transform->SetWorldPlacement(placement);
    // Comes last, so the callbacks it runs see the new parent, scene and placement.
    UpdateActiveInHierarchy(parent != nullptr ? parent->_activeInHierarchy : RootActive(scene));
}

// Needs a parent or a scene, as one of their lists is read.
int GameObject::GetSiblingIndex() const
{
    const auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index)
{
    if (_parent == nullptr && _scene == nullptr) return;
    auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    const int current = GetSiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    // The index is the position after the move. Moving A to 2 in A, B, C, D first leaves B, C, D,
    // and inserting at 2 gives B, C, A, D.
    const int target = std::clamp(index, 0, last);
    if (target == current) return;
    std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
    if (_parent != nullptr) _parent->RebuildChildView();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Each part of the path is matched against direct children, inactive ones included. The first
// child of a name is followed with no way back: if it lacks the rest of the path, a later sibling
// of the same name is not tried. An empty path gives null.
GameObject* GameObject::FindChild(std::string_view pathOrName) const
{
    const GameObject* node = this;
    while (!pathOrName.empty() && node != nullptr)
    {
        const auto slash = pathOrName.find('/');
        const std::string_view part = pathOrName.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : node->_children)
            if (child->Name() == part)
            {
                next = child.get();
                break;
            }
        node = next;
        pathOrName = slash == std::string_view::npos ? std::string_view{} : pathOrName.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<GameObject*>(node);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const
{
    // Starts at the parent, so an object is not a child of itself.
    for (const GameObject* node = _parent; node != nullptr; node = node->_parent)
        if (node == &ancestor) return true;
    return false;
}

std::string GameObject::Path() const
{
    std::string path = Name();
    for (const GameObject* node = _parent; node != nullptr; node = node->_parent)
        path = node->Name() + "/" + path;
    return path;
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner)
{
    Component& added = *component;
    added._gameObject = this;
    added._cloner = cloner;
    _components.push_back(std::move(component));
    // Components of a template stay out of the registry, so the frame loop and the engine's type
    // searches do not see them.
    if (_isTemplate) return added;
    // Registered ahead of Awake, so that code run from Awake can already find the component
    // through the engine.
    Engine::Current().Register(added);
    if (_activeInHierarchy)
    {
        Handle<Component> handle(added);
        added.RunAwakeIfNeeded();
        if (handle && _activeInHierarchy) added.RunEnable();
    }
    return added;
}

void GameObject::RemoveComponentNow(Component* component)
{
    Handle<Component> handle(component);
    component->RunDestroy();
    if (!handle) return;
    // Looked up after the callbacks, which may have changed the list. Erasing the entry deletes
    // the component, and its destructor takes it out of the engine.
    auto found = std::find_if(_components.begin(), _components.end(),
                              [component](const auto& owned) { return owned.get() == component; });
    if (found != _components.end()) _components.erase(found);
}

void GameObject::SetSceneRecursive(Scene* scene)
{
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner()
{
    std::vector<std::unique_ptr<GameObject>>* owner = nullptr;
    if (_parent != nullptr)
        owner = &_parent->_children;
    else if (_scene != nullptr)
        owner = &_scene->_roots;
    if (owner == nullptr) return nullptr;
    auto found =
        std::find_if(owner->begin(), owner->end(), [this](const auto& owned) { return owned.get() == this; });
    if (found == owner->end()) return nullptr;
    // Moved out before the erase, which would otherwise delete this object. The caller now owns
    // it.
    std::unique_ptr<GameObject> self = std::move(*found);
    owner->erase(found);
    if (_parent != nullptr) _parent->RebuildChildView();
    _parent = nullptr;
    return self;
}

void GameObject::AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self)
{
    // Either a parent or a scene must be given: with neither, nothing takes ownership and the
    // object is freed on return.
    _parent = parent;
    _scene = scene;
    if (parent != nullptr)
    {
        parent->_children.push_back(std::move(self));
        // The new child is last in both lists: appending keeps a parent of many children linear to fill.
        parent->_childView.push_back(parent->_children.back().get());
    }
    else if (scene != nullptr)
    {
        scene->_roots.push_back(std::move(self));
    }
}

// _childView mirrors _children as plain pointers in the same order, so it must be rebuilt after a
// child is removed or reordered.
void GameObject::RebuildChildView()
{
    _childView.clear();
    for (auto& child : _children) _childView.push_back(child.get());
}

}  // namespace vexa::platform
