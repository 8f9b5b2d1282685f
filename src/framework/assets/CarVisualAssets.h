#pragma once

#include "framework/assets/ZentravoxAsset.h"
#include "platform/ioc/Signal.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace vexa::platform
{
class GameObject;
class Material;
class Mesh;
class Texture2D;
}  // namespace vexa::platform

namespace vexa::game
{

// The data of one car body: meshes and textures for both qualities, scales and the trail anchor.
class ChassisAsset : public ZentravoxAsset
{
public:
    static constexpr std::string_view TypeName = "ChassisAsset";
    enum class EffectAnchor
    {
        Origin = 0,
        Floor = 1,
        Engine = 2,
    };
    struct Anchor
    {
        EffectAnchor anchor = EffectAnchor::Origin;
        std::vector<vexa::platform::Vector3> points;
    };

    std::shared_ptr<vexa::platform::Mesh> LowPoly;
    std::shared_ptr<vexa::platform::Mesh> HighPoly;
    // High quality uses Scale, the low quality of races Scale_Race.
    vexa::platform::Vector3 Scale = vexa::platform::Vector3::One();
    vexa::platform::Vector3 Scale_Race = vexa::platform::Vector3::One();
    std::shared_ptr<vexa::platform::Texture2D> AO;
    std::shared_ptr<vexa::platform::Texture2D> Bump;
    std::shared_ptr<vexa::platform::Texture2D> Ramp;
    std::shared_ptr<vexa::platform::Texture2D> Ramp_Race;
    std::shared_ptr<vexa::platform::Texture2D> Gloss;
    std::shared_ptr<vexa::platform::Texture2D> Gloss_Race;
    std::shared_ptr<vexa::platform::Texture2D> Shadow;
    vexa::platform::Vector3 Trail_Position{0.0f, 0.1f, -3.0f};
    float Trail_Thickness = 2.0f;
    // Carried with the data; nothing reads it.
    std::vector<Anchor> anchor;
};

// A car pattern: one texture per quality.
class TextureAsset : public ZentravoxAsset
{
public:
    static constexpr std::string_view TypeName = "TextureAsset";
    std::shared_ptr<vexa::platform::Texture2D> Low;
    std::shared_ptr<vexa::platform::Texture2D> High;
};

// A trail effect: a template carrying one or more trail renderers, and this asset's own trail material.
class TrailAsset : public ZentravoxAsset
{
public:
    static constexpr std::string_view TypeName = "TrailAsset";
    static constexpr int MaterialRenderQueue = 2999;

    TrailAsset() = default;
    // The copy shares the template but gets a material of its own, so that colouring the copy leaves the
    // original and every other copy alone.
    TrailAsset(const TrailAsset& other);
    TrailAsset& operator=(const TrailAsset&) = delete;

    std::shared_ptr<const vexa::platform::GameObject> trailTemplate;

    // Made on first use from the first material of the template's first trail renderer; none when the
    // template carries no trail renderer with a material.
    std::shared_ptr<vexa::platform::Material> material();
    // Five colours, into "_Color_1" ... "_Color_5"; extra colours are ignored.
    void SetColor(std::span<const vexa::platform::Color> colors);

private:
    std::shared_ptr<vexa::platform::Material> _material;
};

// Abilities, effects and storage travel with the car data but carry no behaviour.
class AbilityAsset : public ZentravoxAsset
{
public:
    static constexpr std::string_view TypeName = "AbilityAsset";
};
class Bunnyhop : public AbilityAsset
{
public:
    static constexpr std::string_view TypeName = "Bunnyhop";
};
class FXEffect : public ZentravoxAsset
{
public:
    static constexpr std::string_view TypeName = "FXEffect";
};
class StorageAsset : public ZentravoxAsset
{
public:
    static constexpr std::string_view TypeName = "StorageAsset";
};

// One car's visual set-up: chassis, quality, pattern, trail and paint. It owns the paint material; the
// RacerPrefab of a spawned car rebuilds the car whenever OnUpdate is raised. Held by std::shared_ptr: a
// spawned car keeps its asset alive.
class RacerAsset : public ZentravoxAsset, public std::enable_shared_from_this<RacerAsset>
{
public:
    VEXA_NOTIFICATION(EventHandler);
    struct ItemSetting
    {
    };
    enum class Quality
    {
        Low = 0,
        High = 1,
    };

    static constexpr std::string_view RacerShaderName = "VEXA/QZ/Racer v3";
    static constexpr std::string_view ShadowShaderName = "VEXA/QZ/Transparent";
    // The shader of the trail materials the client's trail data names.
    static constexpr std::string_view TrailShaderName = "VEXA/QZ/Trail";
    static constexpr std::string_view TypeName = "RacerAsset";

    // Registers the client's car shaders; the host calls it once at start, before any car is built.
    static void RegisterShaders();

    RacerAsset();
    RacerAsset(const RacerAsset&) = delete;
    RacerAsset& operator=(const RacerAsset&) = delete;

    // Raised by every change that needs the car rebuilt; colour and pattern changes act on the material
    // at once and raise nothing.
    EventHandler OnUpdate;
    std::vector<ItemSetting> abilities;

    const std::shared_ptr<ChassisAsset>& chassis() const { return _chassis; }
    void SetChassis(std::shared_ptr<ChassisAsset> chassis);
    const std::shared_ptr<TrailAsset>& trail() const { return _trail; }
    // Stores a copy of the trail, whose material is the car's own.
    void SetTrail(const std::shared_ptr<TrailAsset>& trailAsset);
    Quality quality() const { return _quality; }
    void SetQuality(Quality quality);

    // The paint material, made at first use from the racer shader.
    const std::shared_ptr<vexa::platform::Material>& material();
    // The chassis mesh for the current quality; none without a chassis.
    std::shared_ptr<vexa::platform::Mesh> mesh() const;

    void SetPattern(const std::shared_ptr<TextureAsset>& pattern);
    // Seven colours: primary 1, primary 2, secondary 1, secondary 2, tyres, cockpit, pattern colour. The
    // trail takes colours 0, 1, 2, 3 and 6. Missing colours leave their properties as they are.
    void SetColor(std::span<const vexa::platform::Color> colors);
    // Puts the chassis textures of the current quality on the material.
    void RefreshTexture();

    // A new car object at the root of the active scene; it is built at the next frame.
    vexa::platform::GameObject* Spawn();

private:
    std::shared_ptr<ChassisAsset> _chassis;
    std::shared_ptr<vexa::platform::Material> _material;
    std::shared_ptr<TrailAsset> _trail;
    Quality _quality = Quality::Low;
};

}  // namespace vexa::game
