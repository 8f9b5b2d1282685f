/*
 * Swaps object layers around each render of one camera: a pre-cull listener moves the listed trees
 * to the mask layer and records their old layers in _ownLayers, and a post-render listener puts
 * them back. OnEnable registers both listeners and OnDisable removes them.
 */
#include "framework/widgets/RenderMask.h"

namespace vexa::game
{
using namespace vexa::platform;

RenderMask::RenderMask(const RenderMask& other)
    : Component(other)
    , objects(other.objects)
{
}

void RenderMask::OnEnable()
{
    if (!_camLookedUp)
    {
        _cam = GetComponent<Camera>();
        _camLookedUp = true;
    }
    Camera* camera = _cam.Get();
    if (camera == nullptr) return;
    camera->SetCullingMask(MaskCullingMask);
    active = true;
    _preCull = camera->AddPreCullListener([this](Camera&) { MoveToMaskLayer(); });
    _postRender = camera->AddPostRenderListener([this](Camera&) { RestoreLayers(); });
}

void RenderMask::OnDisable()
{
    // Covers a disable between the two callbacks, which would otherwise leave the objects on the
    // mask layer.
    RestoreLayers();
    if (Camera* camera = _cam.Get())
    {
        camera->RemoveListener(_preCull);
        camera->RemoveListener(_postRender);
    }
    _preCull = 0;
    _postRender = 0;
}

void RenderMask::MoveToMaskLayer()
{
    if (!active) return;
    // Undoes moves left from a pre-cull that no post-render followed, so the record starts empty.
    RestoreLayers();
    for (const Handle<GameObject>& object : objects)
        if (GameObject* found = object.Get()) Move(*found);
}

void RenderMask::Move(GameObject& object)
{
    _ownLayers.emplace_back(&object, object.Layer());
    object.SetLayer(MaskLayer);
    for (GameObject* child : object.Children())
        if (child != nullptr && child->ActiveInHierarchy()) Move(*child);
}

// An object on layer 5 that is listed twice is recorded with 5 and then 7; going backwards writes
// 7 first and 5 last.
void RenderMask::RestoreLayers()
{
    // Backwards, so that an object listed twice ends with the layer it had before the first move.
    for (auto it = _ownLayers.rbegin(); it != _ownLayers.rend(); ++it)
        if (GameObject* object = it->first.Get()) object->SetLayer(it->second);
    _ownLayers.clear();
}

}  // namespace vexa::game
