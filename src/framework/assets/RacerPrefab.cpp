/*
 * Turns the state of a RacerAsset into the objects of a car. Asset changes and SetTemplate only
 * set isDirty; Update then calls Rebuild, which sets mesh, material and scale on the car and makes
 * trail and shadow anew under the FX child. Awake looks up the existing children, and MeshObject
 * makes the mesh child if none was found. The listener on the asset is held from OnEnable or
 * SetTemplate until OnDisable.
 */
#include "framework/assets/RacerPrefab.h"

#include "framework/assets/CarVisualAssets.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"

#include <string>

namespace vexa::game
{

using vexa::platform::GameObject;

// Carries over only the trail setting and the template. The handles and the connection start empty
// and isDirty starts true, so the copy connects in OnEnable and builds its own parts in its first
// Update.
RacerPrefab::RacerPrefab(const RacerPrefab& other)
    : Component(other)
    , _showTrail(other._showTrail)
    , _template(other._template)
{
}

void RacerPrefab::SetTemplate(std::shared_ptr<RacerAsset> racerTemplate)
{
    // Drops the old asset's listener first; otherwise changes to an asset this car no longer shows
    // would still mark it dirty.
    _onTemplateUpdate.Disconnect();
    _template = std::move(racerTemplate);
    if (_template) _onTemplateUpdate = _template->OnUpdate.AddListener(this, &RacerPrefab::MarkDirty);
    MarkDirty();
}

void RacerPrefab::SetShowTrail(bool show)
{
    _showTrail = show;
    if (trail) trail->SetActive(show);
}

void RacerPrefab::MarkDirty() { isDirty = true; }

void RacerPrefab::Awake()
{
    // A copy of a car starts without handles into its own tree.
    if (!fx) fx = GetGameObject().FindChild(FxName);
    if (!_meshObj) _meshObj = GetGameObject().FindChild(MeshName);
}

void RacerPrefab::OnEnable()
{
    // SetTemplate may have connected already, and a second listener must not be added. After
    // OnDisable the connection is gone, so enabling again restores it.
    if (_template && !_onTemplateUpdate)
        _onTemplateUpdate = _template->OnUpdate.AddListener(this, &RacerPrefab::MarkDirty);
}

void RacerPrefab::OnDisable() { _onTemplateUpdate.Disconnect(); }

void RacerPrefab::Update()
{
    // Several changes between two updates cost one rebuild, since they all set the same flag.
    if (isDirty) Rebuild();
}

GameObject& RacerPrefab::MeshObject()
{
    if (!_meshObj)
    {
        GameObject* mesh = GameObject::Create(std::string(MeshName), &GetGameObject());
        // Only a newly made child is turned; one found by Awake keeps the rotation it has.
        mesh->GetTransform().SetLocalRotation(vexa::platform::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        _meshObj = mesh;
    }
    return *_meshObj;
}

vexa::platform::MeshRenderer& RacerPrefab::meshRenderer()
{
    if (!_meshRenderer)
    {
        GameObject& mesh = MeshObject();
        auto* found = mesh.GetComponent<vexa::platform::MeshRenderer>();
        // A component already on the child is reused, so a copied car does not get a second one.
        _meshRenderer = found != nullptr ? found : &mesh.AddComponent<vexa::platform::MeshRenderer>();
    }
    return *_meshRenderer;
}

vexa::platform::MeshFilter& RacerPrefab::meshFilter()
{
    if (!_meshFilter)
    {
        GameObject& mesh = MeshObject();
        auto* found = mesh.GetComponent<vexa::platform::MeshFilter>();
        _meshFilter = found != nullptr ? found : &mesh.AddComponent<vexa::platform::MeshFilter>();
    }
    return *_meshFilter;
}

void RacerPrefab::Rebuild()
{
    // Without a template the car keeps its present look. Clearing the flag ends the retries until
    // SetTemplate or MarkDirty sets it again.
    if (!_template)
    {
        isDirty = false;
        return;
    }
    meshFilter().SetSharedMesh(_template->mesh());
    // The asset's own material, not a copy: its colour and pattern changes show at once.
    meshRenderer().SetMaterial(_template->material());
    const std::shared_ptr<ChassisAsset>& chassis = _template->chassis();
    const bool high = _template->quality() == RacerAsset::Quality::High;
    if (chassis) GetTransform().SetLocalScale(high ? chassis->Scale : chassis->Scale_Race);
    _template->RefreshTexture();

    if (GameObject* fxObject = fx.Get())
    {
        // Counts down because each removal shortens the child list: with two children it removes
        // index 1, then 0, while counting up would skip one.
        for (std::size_t i = fxObject->ChildCount(); i > 0; --i)
            GameObject::DestroyImmediate(fxObject->GetChild(i - 1));
        // The old trail was a child of the FX object. MakeTrail can return without making a new
        // one, so the handle has to be emptied here.
        trail.Reset();
        // The trail sits at the chassis's trail position, so a car without a chassis gets none.
        if (chassis && _template->trail()) MakeTrail(*fxObject, *chassis);
        if (chassis && high) MakeShadow(*fxObject, *chassis);
    }
    isDirty = false;
}

void RacerPrefab::MakeTrail(GameObject& fxObject, const ChassisAsset& chassis)
{
    TrailAsset& trailAsset = *_template->trail();
    if (!trailAsset.trailTemplate) return;
    // Without the asset's own material the car could only share the template's, and its colours would
    // show on every other car's trail: no trail then (the missing material was logged).
    const std::shared_ptr<vexa::platform::Material> trailMaterial = trailAsset.material();
    if (!trailMaterial) return;
    GameObject* made = GameObject::Instantiate(*trailAsset.trailTemplate, &fxObject);
    made->SetName(std::string(TrailName));
    made->GetTransform().SetLocalPosition(chassis.Trail_Position);
    // Applies the stored setting, so a SetShowTrail call made while there was no trail takes
    // effect now.
    made->SetActive(_showTrail);
    for (vexa::platform::TrailRenderer* renderer :
         made->GetComponentsInChildren<vexa::platform::TrailRenderer>(true))
    {
        renderer->SetWidthMultiplier(chassis.Trail_Thickness);
        renderer->SetMaterials({trailMaterial});
    }
    trail = made;
}

void RacerPrefab::MakeShadow(GameObject& fxObject, const ChassisAsset& chassis)
{
    GameObject* shadow = GameObject::Create(std::string(ShadowName), &fxObject);
    vexa::platform::Transform& placement = shadow->GetTransform();
    placement.SetLocalPosition({0.0f, 0.01f, 0.0f});
    placement.SetLocalScale({18.0f, 18.0f, 18.0f});
    // Turned to lie flat on the ground.
    placement.SetLocalRotation(vexa::platform::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    shadow->AddComponent<vexa::platform::MeshFilter>().SetSharedMesh(vexa::platform::Mesh::CreateQuad());
    // Each shadow gets its own material, so the texture and queue set below do not reach another
    // car's shadow.
    auto material = std::make_shared<vexa::platform::Material>(
        vexa::platform::Shader::Find(RacerAsset::ShadowShaderName));
    material->SetMainTexture(chassis.Shadow);
    // Just before the trail, which draws at 2999.
    material->SetRenderQueue(ShadowRenderQueue);
    shadow->AddComponent<vexa::platform::MeshRenderer>().SetMaterial(std::move(material));
}

}  // namespace vexa::game
