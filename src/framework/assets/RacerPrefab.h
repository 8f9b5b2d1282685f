#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/SignalBase.h"

#include <memory>
#include <string_view>

namespace vexa::platform
{
class MeshFilter;
class MeshRenderer;
}  // namespace vexa::platform

namespace vexa::game
{

class ChassisAsset;
class RacerAsset;

// The component on a spawned car: rebuilds mesh, material, trail and drop shadow from its RacerAsset in
// the frame after the asset reports a change.
class RacerPrefab : public vexa::platform::Component
{
public:
    static constexpr std::string_view FxName = "FX";
    static constexpr std::string_view MeshName = "Mesh_Chassis";
    static constexpr std::string_view TrailName = "FX_Trail";
    static constexpr std::string_view ShadowName = "FX_Shadow";
    static constexpr int ShadowRenderQueue = 2998;

    RacerPrefab() = default;
    // A copy finds its own "FX" and "Mesh_Chassis" children when it wakes; the original's stay its own.
    RacerPrefab(const RacerPrefab& other);

    // The child that holds trail and shadow.
    vexa::platform::Handle<vexa::platform::GameObject> fx;
    // The current trail object, or none.
    vexa::platform::Handle<vexa::platform::GameObject> trail;
    bool isDirty = true;

    const std::shared_ptr<RacerAsset>& GetTemplate() const { return _template; }
    // Follows the new template's OnUpdate instead of the old one's, and rebuilds at the next frame.
    void SetTemplate(std::shared_ptr<RacerAsset> racerTemplate);
    bool showTrail() const { return _showTrail; }
    void SetShowTrail(bool show);
    void MarkDirty();

    // The renderer and mesh filter of "Mesh_Chassis", made with it on first use.
    vexa::platform::MeshRenderer& meshRenderer();
    vexa::platform::MeshFilter& meshFilter();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Rebuild();
    vexa::platform::GameObject& MeshObject();
    void MakeTrail(vexa::platform::GameObject& fxObject, const ChassisAsset& chassis);
    void MakeShadow(vexa::platform::GameObject& fxObject, const ChassisAsset& chassis);

    bool _showTrail = true;
    std::shared_ptr<RacerAsset> _template;
    vexa::platform::SignalConnection _onTemplateUpdate;
    vexa::platform::Handle<vexa::platform::GameObject> _meshObj;
    vexa::platform::Handle<vexa::platform::MeshRenderer> _meshRenderer;
    vexa::platform::Handle<vexa::platform::MeshFilter> _meshFilter;
};

}  // namespace vexa::game
