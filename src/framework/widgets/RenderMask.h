#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

#include <utility>
#include <vector>

namespace vexa::game
{

// Makes the camera on its object draw only the listed objects: for each of its renders they and their
// active descendants move to layer 7, the only layer the camera draws, and go back to their own layers
// afterwards.
class RenderMask : public vexa::platform::Component
{
public:
    static constexpr int MaskLayer = 7;
    static constexpr int MaskCullingMask = 1 << MaskLayer;

    RenderMask() = default;
    // A copy listens to its own camera once enabled.
    RenderMask(const RenderMask& other);

    // What the camera draws; set in the scene.
    std::vector<vexa::platform::Handle<vexa::platform::GameObject>> objects;
    bool active = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveToMaskLayer();
    void RestoreLayers();
    void Move(vexa::platform::GameObject& object);

    vexa::platform::Handle<vexa::platform::Camera> _cam;
    bool _camLookedUp = false;
    vexa::platform::Camera::ListenerId _preCull = 0;
    vexa::platform::Camera::ListenerId _postRender = 0;
    // The layer each moved object had, to give back after the render.
    std::vector<std::pair<vexa::platform::Handle<vexa::platform::GameObject>, int>> _ownLayers;
};

}  // namespace vexa::game
