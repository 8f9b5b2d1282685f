/*
 * Keeps, for each engine, the list of its enabled cameras and one Render hook that draws them.
 * OnEnable adds a camera and, for the first one, the hook; Unregister takes both away again. Each
 * frame the hook calls RenderAll, which sorts the cameras and calls Render on each. Listeners run
 * arbitrary code in the middle of this, so the loops work on copies and handles rather than on raw
 * pointers into the lists.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace vexa::platform
{
namespace
{
// The enabled cameras of one engine and the Render hook that draws them. The hook exists while the
// engine has an enabled camera.
struct EngineCameras
{
    Engine* engine = nullptr;
    Engine::HookId hook = 0;
    std::vector<Camera*> cameras;
};

std::vector<EngineCameras>& CameraRegistry()
{
    static std::vector<EngineCameras> registry;
    return registry;
}

EngineCameras* Find(const Engine* engine)
{
    // The pointer goes into the registry vector, so adding or erasing an entry makes it invalid.
    for (EngineCameras& entry : CameraRegistry())
        if (entry.engine == engine) return &entry;
    return nullptr;
}

// Render order: depth, then the order in which the cameras were enabled.
std::vector<Camera*> Sorted(const Engine* engine, bool (*before)(const Camera*, const Camera*))
{
    const EngineCameras* entry = Find(engine);
    if (entry == nullptr) return {};
    // Sorting a copy leaves the registry in enable order and lets callers walk the result while
    // cameras come and go.
    std::vector<Camera*> cameras = entry->cameras;
    std::stable_sort(cameras.begin(), cameras.end(), before);
    return cameras;
}

std::uint64_t g_nextEnableOrder = 1;
Camera::ListenerId g_nextListenerId = 1;
}  // namespace

Camera::Camera() = default;

Camera::Camera(const Camera& other)
    : Component(other)
{
    // The registration, enable order and render count keep their initial values, so the copy is
    // not listed until its own OnEnable.
    CopySettings(other);
}

Camera::~Camera() { Unregister(); }

Camera* Camera::Main()
{
    for (Camera* camera : AllCameras())
        if (camera->GetGameObject().CompareTag(MainCameraTag)) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() { return Sorted(Engine::TryCurrent(), &RendersBefore); }

bool Camera::RendersBefore(const Camera* a, const Camera* b)
{
    if (a->_depth != b->_depth) return a->_depth < b->_depth;
    return a->_enableOrder < b->_enableOrder;
}

bool Camera::DrawsLayer(int layer) const
{
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined. With mask 5,
    // layers 0 and 2 pass.
    if (layer < 0 || layer > 31) return false;
    return ((static_cast<std::uint32_t>(_cullingMask) >> layer) & 1u) != 0;
}

void Camera::CopyFrom(const Camera& other)
{
    if (&other == this) return;
    CopySettings(other);
    GetGameObject().SetLayer(other.GetGameObject().Layer());
    GetTransform().SetWorldPlacement(other.GetTransform().GetWorldPlacement());
}

void Camera::CopySettings(const Camera& other)
{
    _targetTexture = other._targetTexture;
    _backgroundColor = other._backgroundColor;
    _clearFlags = other._clearFlags;
    _cullingMask = other._cullingMask;
    _fieldOfView = other._fieldOfView;
    _orthographicSize = other._orthographicSize;
    _nearClipPlane = other._nearClipPlane;
    _farClipPlane = other._farClipPlane;
    _depth = other._depth;
    _orthographic = other._orthographic;
}

Camera::ListenerId Camera::AddPreCullListener(Listener listener)
{
    const ListenerId id = g_nextListenerId++;
    // Both lists draw ids from one counter, so RemoveListener needs no hint about which list an id
    // belongs to.
    _preCull.push_back({id, std::move(listener)});
    return id;
}

Camera::ListenerId Camera::AddPostRenderListener(Listener listener)
{
    const ListenerId id = g_nextListenerId++;
    _postRender.push_back({id, std::move(listener)});
    return id;
}

void Camera::RemoveListener(ListenerId id)
{
    // Emptied rather than erased: a render may be walking the list right now.
    for (auto* list : {&_preCull, &_postRender})
        for (ListenerEntry& entry : *list)
            if (entry.id == id) entry.run = nullptr;
}

bool Camera::RunListeners(std::vector<ListenerEntry>& listeners)
{
    // A listener may destroy this camera; the handle is how the loop finds out.
    const Handle<Camera> self(this);
    // Listeners added while running wait for the next render.
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        if (!listeners[i].run) continue;
        // Called through a copy, since the listener may remove itself or add others, which would
        // empty or move the stored function while it runs.
        auto run = listeners[i].run;
        run(*this);
        // The list belonged to the destroyed camera, so nothing of it may be touched from here on.
        if (!self) return false;
    }
    // Entries emptied by RemoveListener are dropped only now, when the walk is over.
    std::erase_if(listeners, [](const ListenerEntry& entry) { return !entry.run; });
    return true;
}

void Camera::Render()
{
    // False means this object is gone, so Render must leave without using any member.
    if (!RunListeners(_preCull)) return;
    if (_targetTexture != nullptr && !_targetTexture->IsCreated()) _targetTexture->Create();
    _lastDrawn.clear();
    // With no current engine nothing is recorded, yet the render still counts and the post-render
    // listeners still run.
    if (Engine* engine = Engine::TryCurrent())
        for (Renderer* renderer : engine->FindObjectsOfType<Renderer>())
            if (DrawsLayer(renderer->GetGameObject().Layer())) _lastDrawn.emplace_back(renderer);
    ++_renderCount;
    // The result can be ignored only because no member is used after this call.
    RunListeners(_postRender);
}

void Camera::RenderAll(Engine& engine)
{
    std::vector<Handle<Camera>> order;
    for (Camera* camera : Sorted(&engine, &RendersBefore)) order.emplace_back(camera);
    // Checked just before each render, because an earlier camera's listeners may have destroyed or
    // disabled this one.
    for (const Handle<Camera>& camera : order)
        if (Camera* live = camera.Get(); live != nullptr && live->IsActiveAndEnabled()) live->Render();
}

void Camera::OnEnable()
{
    Engine& engine = Engine::Current();
    EngineCameras* entry = Find(&engine);
    if (entry == nullptr)
    {
        CameraRegistry().push_back({&engine, 0, {}});
        entry = &CameraRegistry().back();
        // One hook serves all cameras of the engine, however many are enabled later.
        entry->hook = engine.AddFrameHook(FramePhase::Render, [&engine] { RenderAll(engine); });
    }
    entry->cameras.push_back(this);
    _registeredWith = &engine;
    // A fresh number at each enable puts a re-enabled camera behind others of the same depth.
    _enableOrder = g_nextEnableOrder++;
}

void Camera::OnDisable() { Unregister(); }

void Camera::Unregister()
{
    // Makes a second call harmless: the destructor runs this again after OnDisable.
    if (_registeredWith == nullptr) return;
    auto& registry = CameraRegistry();
    for (auto entry = registry.begin(); entry != registry.end(); ++entry)
    {
        if (entry->engine != _registeredWith) continue;
        std::erase(entry->cameras, this);
        if (entry->cameras.empty())
        {
            // The last camera takes the hook with it, so the engine must still exist at this
            // point.
            entry->engine->RemoveFrameHook(entry->hook);
            registry.erase(entry);
        }
        // Erasing invalidated the iterator, so the loop must not go on.
        break;
    }
    _registeredWith = nullptr;
}

}  // namespace vexa::platform
