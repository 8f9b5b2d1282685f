/*
 * Builds and paints the materials of a car and its trail, and spawns car objects that show them.
 * Both materials are made on first use and then kept, so shader registration has to come before
 * the first colour, pattern or texture call. Chassis, trail and quality changes only store a value
 * and raise OnUpdate, while colour, pattern and texture calls write straight into the paint
 * material. One colour list serves both: the car takes it whole and passes a selection on to its
 * trail.
 */
#include "framework/assets/CarVisualAssets.h"

#include "framework/NLog.h"
#include "framework/assets/RacerPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"

#include <array>
#include <string>

namespace vexa::game
{
namespace
{
using vexa::platform::Color;
using vexa::platform::Material;

// The position here is the colour index callers use, and TrailColorIndexes refers to the same
// positions, so reordering means changing both.
constexpr std::array<std::string_view, 7> PaintProperties = {
    "_Primary_1", "_Primary_2", "_Secondary_1", "_Secondary_2", "_Tires", "_Cockpit", "_PatternColor",
};
// The car colours a trail takes: tyres and cockpit are skipped.
constexpr std::array<std::size_t, 5> TrailColorIndexes = {0, 1, 2, 3, 6};
constexpr std::size_t TrailColorCount = TrailColorIndexes.size();

constexpr std::string_view PatternProperty = "_Pattern";
constexpr std::string_view AmbientOcclusionProperty = "_AmbientOcclusion";
constexpr std::string_view ToonRampProperty = "_ToonRamp";
constexpr std::string_view BumpProperty = "_Bump";
constexpr std::string_view GlossinessProperty = "_Glossiness";
constexpr int TransparentQueue = 3000;
}  // namespace

// If the source has not made its material yet, the copy starts without one and builds its own from
// the shared template later.
TrailAsset::TrailAsset(const TrailAsset& other)
    : ZentravoxAsset(other)
    , trailTemplate(other.trailTemplate)
    , _material(other._material ? std::make_shared<Material>(*other._material) : nullptr)
{
}

std::shared_ptr<Material> TrailAsset::material()
{
    if (_material) return _material;
    if (!trailTemplate) return nullptr;
    for (vexa::platform::TrailRenderer* renderer :
         trailTemplate->GetComponentsInChildren<vexa::platform::TrailRenderer>(true))
    {
        std::shared_ptr<Material> source = renderer->GetSharedMaterial();
        if (!source)
        {
            NLog::LogError("trail \"" + Name + "\": its first trail renderer has no material");
            return nullptr;
        }
        // Copied because the renderer's material is shared through the template; colouring it
        // directly would tint every trail made from that template.
        _material = std::make_shared<Material>(*source);
        // The copy looks its shader up again, so that it uses the client's registered one; a shader the
        // client does not know stays as the bundle gave it rather than leaving the trail without one.
        if (const auto& shader = source->GetShader())
            if (auto registered = vexa::platform::Shader::Find(shader->Name()))
                _material->SetShader(std::move(registered));
        // One below the 3000 that the trail shader itself is registered with.
        _material->SetRenderQueue(MaterialRenderQueue);
        return _material;
    }
    NLog::LogError("trail \"" + Name + "\": its template carries no trail renderer");
    return nullptr;
}

void TrailAsset::SetColor(std::span<const Color> colors)
{
    const std::shared_ptr<Material> trailMaterial = material();
    if (!trailMaterial) return;
    // Property names count from 1: three colours fill _Color_1 to _Color_3 and leave _Color_4 and
    // _Color_5 unchanged.
    for (std::size_t i = 0; i < colors.size() && i < TrailColorCount; ++i)
        trailMaterial->SetColor("_Color_" + std::to_string(i + 1), colors[i]);
}

void RacerAsset::RegisterShaders()
{
    vexa::platform::Shader::Register(std::string(RacerShaderName));
    vexa::platform::Shader::Register(std::string(ShadowShaderName), TransparentQueue);
    vexa::platform::Shader::Register(std::string(TrailShaderName), TransparentQueue);
}

RacerAsset::RacerAsset() = default;

void RacerAsset::SetChassis(std::shared_ptr<ChassisAsset> chassis)
{
    _chassis = std::move(chassis);
    OnUpdate.Dispatch();
}

void RacerAsset::SetTrail(const std::shared_ptr<TrailAsset>& trailAsset)
{
    // Null removes the trail. A new copy has the colours of its source, not those given to
    // SetColor earlier, so colour the car again after changing the trail.
    _trail = trailAsset ? std::make_shared<TrailAsset>(*trailAsset) : nullptr;
    OnUpdate.Dispatch();
}

void RacerAsset::SetQuality(Quality quality)
{
    _quality = quality;
    OnUpdate.Dispatch();
}

const std::shared_ptr<Material>& RacerAsset::material()
{
    // The shader is looked up only this once; registering it later does not change a material
    // already made.
    if (!_material) _material = std::make_shared<Material>(vexa::platform::Shader::Find(RacerShaderName));
    return _material;
}

std::shared_ptr<vexa::platform::Mesh> RacerAsset::mesh() const
{
    if (!_chassis) return nullptr;
    return _quality == Quality::High ? _chassis->HighPoly : _chassis->LowPoly;
}

void RacerAsset::SetPattern(const std::shared_ptr<TextureAsset>& pattern)
{
    if (!pattern) return;
    // The texture follows the quality at the time of the call, so set the quality first and apply
    // the pattern again after changing it.
    material()->SetTexture(PatternProperty, _quality == Quality::High ? pattern->High : pattern->Low);
}

void RacerAsset::SetColor(std::span<const Color> colors)
{
    const std::shared_ptr<Material>& paint = material();
    for (std::size_t i = 0; i < colors.size() && i < PaintProperties.size(); ++i)
        paint->SetColor(PaintProperties[i], colors[i]);
    if (!_trail) return;
    std::array<Color, TrailColorCount> trailColors{};
    std::size_t count = 0;
    for (std::size_t index : TrailColorIndexes)
    {
        // The indexes ascend, so the first one out of range ends the selection. With five colours,
        // 0 to 3 are taken and 6 stops the loop, giving a count of 4; with seven, colour 6 lands
        // in _Color_5.
        if (index >= colors.size()) break;
        trailColors[count++] = colors[index];
    }
    _trail->SetColor(std::span<const Color>(trailColors.data(), count));
}

void RacerAsset::RefreshTexture()
{
    if (!_chassis) return;
    const std::shared_ptr<Material>& paint = material();
    const bool high = _quality == Quality::High;
    // Low quality sets null here and for the bump map, which clears what an earlier high-quality
    // refresh left on the material.
    paint->SetTexture(AmbientOcclusionProperty, high ? _chassis->AO : nullptr);
    paint->SetTexture(ToonRampProperty, high ? _chassis->Ramp : _chassis->Ramp_Race);
    paint->SetTexture(BumpProperty, high ? _chassis->Bump : nullptr);
    paint->SetTexture(GlossinessProperty, high ? _chassis->Gloss : _chassis->Gloss_Race);
}

vexa::platform::GameObject* RacerAsset::Spawn()
{
    // Locking the weak pointer gives null when no shared pointer owns the asset, where
    // shared_from_this would throw.
    std::shared_ptr<RacerAsset> self = weak_from_this().lock();
    if (!self)
    {
        NLog::LogError("a car asset not held by a shared pointer cannot spawn a car");
        return nullptr;
    }
    vexa::platform::GameObject* car =
        vexa::platform::GameObject::Create(Name.empty() ? std::string(TypeName) : Name);
    RacerPrefab& prefab = car->AddComponent<RacerPrefab>();
    // The prefab receives the owning pointer, and self is empty from here on.
    prefab.SetTemplate(std::move(self));
    prefab.fx = vexa::platform::GameObject::Create(std::string(RacerPrefab::FxName), car);
    return car;
}

}  // namespace vexa::game
