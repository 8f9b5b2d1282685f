#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vexa::platform
{

class Engine;
class Renderer;
class RenderTexture;

enum class CameraClearFlags
{
    Skybox,
    SolidColor,
    Depth,
    Nothing,
};

// A view of the scene. Every enabled camera on an active object renders once per frame, in the engine's
// Render phase, in order of Depth (equal depths in the order they were enabled). Each camera's render
// runs its pre-cull listeners, draws, then runs its post-render listeners before the next camera starts,
// so a listener may change layers for its own camera only. Headless, drawing records which renderers the
// culling mask let through.
class Camera : public Component
{
public:
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(Camera&)>;

    static constexpr std::string_view MainCameraTag = "MainCamera";
    static constexpr int EverythingMask = -1;

    Camera();
    // The copy has the settings, not the listeners nor what was drawn.
    Camera(const Camera& other);
    ~Camera() override;

    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* Main();
    // The enabled cameras of the current engine, in render order.
    static std::vector<Camera*> AllCameras();

    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    // Whether the culling mask includes `layer` (0 to 31).
    bool DrawsLayer(int layer) const;
    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Renders into this texture instead of the screen; nullptr for the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }

    // Takes every setting of `other`, its target texture, its object's layer and its world placement.
    void CopyFrom(const Camera& other);

    // Listeners may add and remove listeners, and disable or destroy cameras, while they run.
    ListenerId AddPreCullListener(Listener listener);
    ListenerId AddPostRenderListener(Listener listener);
    void RemoveListener(ListenerId id);

    // Renders now, outside the frame's order.
    void Render();
    long long RenderCount() const { return _renderCount; }
    // The renderers of the latest render.
    const std::vector<Handle<Renderer>>& LastDrawn() const { return _lastDrawn; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ListenerEntry
    {
        ListenerId id;
        Listener run;
    };

    static void RenderAll(Engine& engine);
    static bool RendersBefore(const Camera* a, const Camera* b);
    // False when the camera was destroyed by a listener.
    bool RunListeners(std::vector<ListenerEntry>& listeners);
    void CopySettings(const Camera& other);
    void Unregister();

    std::vector<ListenerEntry> _preCull;
    std::vector<ListenerEntry> _postRender;
    std::vector<Handle<Renderer>> _lastDrawn;
    std::shared_ptr<RenderTexture> _targetTexture;
    Engine* _registeredWith = nullptr;
    std::uint64_t _enableOrder = 0;
    long long _renderCount = 0;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    int _cullingMask = EverythingMask;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    float _depth = 0.0f;
    bool _orthographic = false;
};

}  // namespace vexa::platform
