/*
 * Registers, while the program's static objects are initialised, one builder function per race
 * asset name, and holds those builders. A builder receives an empty root object, adds children and
 * components to it, and adds the view or behaviour last, because that one takes references to the
 * parts or expects them by name. Cars, the car explosion and the elimination wall are registered
 * by hand; the rest come from the pool table, where the element decides which builder a name gets.
 * Names and enum order are the contract with the views, so both have to change together.
 */
#include "framework/assets/AssetTemplates.h"
#include "framework/views/ColorConstants.h"
#include "framework/views/UiBuilder.h"
#include "framework/widgets/TeamLogo.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/render/Animation.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/logic/Participant.h"
#include "race/logic/RaceEnums.h"
#include "race/view/EliminationWallBehaviour.h"
#include "race/view/AcidMissileView.h"
#include "race/view/ClusterMissileView.h"
#include "race/view/ElectricFieldView.h"
#include "race/view/ExplosionView.h"
#include "race/view/FreezeMissileView.h"
#include "race/view/GenericDroneBehaviour.h"
#include "race/view/GrapplingHookView.h"
#include "race/view/MineView.h"
#include "race/view/MissileView.h"
#include "race/view/ProjectileView.h"
#include "race/view/SpikeStripView.h"
#include "race/view/RaceCarView.h"
#include "race/view/car/CarFloatingUsername.h"
#include "race/view/car/CarStatsView.h"
#include "race/view/car/CarStatusIcon.h"
#include "race/view/car/FloatingText.h"
#include "race/view/car/FloatingTextItem.h"
#include "race/view/car/FreezeBehaviour.h"
#include "race/view/car/OrbitalDropBehaviour.h"
#include "race/view/car/OrbitalDropIcon.h"
#include "race/view/car/RacePerkItemListView.h"
#include "race/view/car/RacePerkItemView.h"
#include "race/view/car/ShieldBehaviour.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace vexa::game::race::view
{
namespace
{

using logic::Participant;
using vexa::platform::AudioSource;
using vexa::platform::GameObject;
using vexa::platform::Image;
using vexa::platform::ParticleSystem;
using vexa::platform::Text;
using vexa::platform::Vector2;

// The race bundle's templates name these builders. Each gives the object what the race logic and its
// views look for on it; the looks themselves come from the bundle's assets.

constexpr std::string_view CarEffectShaderName = "Race/CarEffect";

// In the order of CarParticle.
constexpr std::array<std::string_view, CarParticleCount> CarParticleNames{
    "BombExplosion",
    "BunnyHopHover",
    "BunnyHopLanding",
    "MoleBurrow",
    "MoleUnearth",
    "DamageToSpeedConverter",
    "DamageToEnergyConverter",
    "DirectedShieldBack",
    "DirectedShieldBackExplosion",
    "DirectedShieldFront",
    "DirectedShieldFrontExplosion",
    "ExitPortal",
    "MineEffect",
    "MissileExplosion",
    "ClusterMissileExplosion",
    "AcidMissileExplosion",
    "Overdrive",
    "Patch",
    "Ram",
    "SectorBoost",
    "ShockEmitter",
    "Shockwave",
    "SpikeStripEffect",
    "TeleportEndParticles",
    "TeleportParticles",
    "TuneUp",
    "NitroBoost",
    "NitroHeal",
    "MuzzleFront",
    "MuzzleBack",
    "Burning",
    "AcidEffect",
    "Freezing",
    "Electrified",
    "ElectrifiedSmall",
    "Healing",
    "Recharging",
    "SlowedDown",
    "SpeedBoosting",
    "ModeratelyDamaged",
    "HighlyDamaged",
};

// Flashes and blasts that play once and end by themselves; every other car effect runs until stopped.
bool IsBurst(CarParticle particle)
{
    // BuildCarParticles asks this to choose between AddBurst and a plain particle system. An
    // effect without a case here counts as continuous, so a new flash has to be added to the list:
    // DirectedShieldBack falls to the default, while DirectedShieldBackExplosion is a burst.
    switch (particle)
    {
        case CarParticle::BombExplosion:
        case CarParticle::BunnyHopLanding:
        case CarParticle::MoleUnearth:
        case CarParticle::DirectedShieldBackExplosion:
        case CarParticle::DirectedShieldFrontExplosion:
        case CarParticle::MissileExplosion:
        case CarParticle::ClusterMissileExplosion:
        case CarParticle::AcidMissileExplosion:
        case CarParticle::Shockwave:
        case CarParticle::SpikeStripEffect:
        case CarParticle::TeleportEndParticles:
        case CarParticle::TeleportParticles:
        case CarParticle::MuzzleFront:
        case CarParticle::MuzzleBack: return true;
        default: return false;
    }
}

// Gives one-shot effects the same timing wherever they are used: the car's flashes, the shield's
// and the ice's break-up, the orbital drop's explosion and the grappling hook's two effects.
// Changing the numbers here changes all of these.
ParticleSystem& AddBurst(GameObject& object)
{
    auto& burst = object.AddComponent<ParticleSystem>();
    burst.SetLoop(false);
    burst.SetDuration(1.0f);
    burst.SetStartLifetime(1.0f);
    return burst;
}

// Each call makes a new material, so tinting one car's effect leaves the other car's alone; only
// the shader is shared, by its name.
std::shared_ptr<vexa::platform::Material> CarEffectMaterial(std::string name,
                                                            const vexa::platform::Color& color)
{
    // Registering a second time hands back the shader already there.
    auto material = std::make_shared<vexa::platform::Material>(
        vexa::platform::Shader::Register(std::string(CarEffectShaderName)));
    material->SetName(std::move(name));
    material->SetMainColor(color);
    return material;
}

// The bars made with this share one position and one size, so they lie exactly on top of each
// other and the order of the calls decides which one covers which.
Image& AddFill(GameObject& parent, std::string_view name, const vexa::platform::Color& color)
{
    Image& fill = AddImage(parent, name, {0.0f, -30.0f}, {360.0f, 24.0f});
    // The filled type with the horizontal method lets a bar show just a part of its width: filled
    // to one half, it covers 180 of its 360 units.
    fill.SetType(vexa::platform::ImageType::Filled);
    fill.SetFillMethod(vexa::platform::FillMethod::Horizontal);
    fill.SetColor(color);
    return fill;
}

// The loop index serves as the place in CarParticleNames, the CarParticle value and the slot in
// the result. Index 0, for example, makes the child BombExplosion and stores its system in slot 0.
// A name left out of the list would still compile, but it would shift every later effect by one
// and leave an empty name at the end.
RaceCarParticles BuildCarParticles(GameObject& root)
{
    GameObject& effects = Child(root, "Effects");
    RaceCarParticles particles;
    for (std::size_t index = 0; index < CarParticleCount; ++index)
    {
        GameObject& object = Child(effects, CarParticleNames[index]);
        particles[index] = IsBurst(static_cast<CarParticle>(index)) ? AddBurst(object)
                                                                    : object.AddComponent<ParticleSystem>();
    }
    return particles;
}

ShieldBehaviour& BuildShield(GameObject& root)
{
    // The behaviour sits on the parent, while the bubble and the burst have children of their own,
    // so that either can be shown without the other.
    GameObject& shield = Child(root, "Shield");
    GameObject& bubble = Child(shield, "Bubble");
    auto& mesh = bubble.AddComponent<vexa::platform::MeshRenderer>();
    auto material = CarEffectMaterial("ShieldBubble", {0.4f, 0.8f, 1.0f, 0.6f});
    // The tint is a separate colour under the key ShieldBehaviour defines; it starts equal to the
    // main colour.
    material->SetColor(ShieldBehaviour::TintColorKey, {0.4f, 0.8f, 1.0f, 0.6f});
    // The material is moved into the mesh, which leaves the local pointer empty, so its colours
    // have to be set before this line.
    mesh.SetSharedMaterial(std::move(material));
    ParticleSystem& burst = AddBurst(Child(shield, "Explode"));
    return shield.AddComponent<ShieldBehaviour>(ShieldBehaviourParts{.ShieldMesh = mesh, .Explode = burst});
}

// BuildCar calls this twice with different names, once for the frozen mine and once for the frozen
// missile. Each call makes its own ice mesh, material and shatter burst, so the two effects can
// run at the same time.
FreezeBehaviour& BuildFreeze(GameObject& root, std::string_view name)
{
    GameObject& freeze = Child(root, name);
    auto& ice = Child(freeze, "IceBlock").AddComponent<vexa::platform::MeshRenderer>();
    ice.SetSharedMaterial(CarEffectMaterial("IceBlock", {0.7f, 0.9f, 1.0f, 0.8f}));
    ParticleSystem& shatter = AddBurst(Child(freeze, "Shatter"));
    return freeze.AddComponent<FreezeBehaviour>(FreezeBehaviourParts{.IceBlock = ice, .Shatter = shatter});
}

OrbitalDropBehaviour& BuildOrbitalDrop(GameObject& root)
{
    GameObject& drop = Child(root, "OrbitalDrop");
    auto& beam = drop.AddComponent<vexa::platform::LineRenderer>();
    // With a width of zero the beam is there but can't be seen until something widens it.
    beam.SetWidthMultiplier(0.0f);
    // The points are relative to the drop object, which hangs under the car's root, so the beam
    // moves with the car. In world space it would stay near the world's origin.
    beam.SetUseWorldSpace(false);
    // A straight line from the drop's own origin to 178 units above it.
    beam.SetPositions({{0.0f, 0.0f, 0.0f}, {0.0f, 178.0f, 0.0f}});
    GameObject& iconObject = Child(drop, "Icon");
    iconObject.AddComponent<vexa::platform::Canvas>().SetRenderMode(vexa::platform::RenderMode::WorldSpace);
    GameObject& visual = Child(iconObject, "Visual");
    Rect(visual, {0.0f, 0.0f}, {12.0f, 12.0f});
    // The background is made before the icon because later siblings are drawn over earlier ones.
    // The icon is 10 units wide against 12, so one unit of background shows on each side.
    Image& background = AddImage(visual, "ImgBg", {0.0f, 0.0f}, {12.0f, 12.0f});
    Image& status = AddImage(visual, "StatusIcon", {0.0f, 0.0f}, {10.0f, 10.0f});
    // Just the picture is hidden at first; its background stays active.
    status.GetGameObject().SetActive(false);
    // The explosion hangs under Visual, so deactivating Visual hides it as well.
    ParticleSystem& explosion = AddBurst(Child(visual, "Explosion"));
    // The icon has to be complete before the drop behaviour is added, because the behaviour takes
    // a reference to it.
    auto& icon = iconObject.AddComponent<OrbitalDropIcon>(OrbitalDropIconParts{
        .ImgBg = background, .StatusIcon = status, .Explosion = explosion, .Visual = visual});
    return drop.AddComponent<OrbitalDropBehaviour>(
        OrbitalDropBehaviourParts{.Icon = icon, .LineRenderer = beam});
}

CarStatusIcon& BuildStatusIcon(GameObject& overlays)
{
    GameObject& widget = Child(overlays, "StatusIcon");
    Rect(widget, {0.0f, 160.0f}, {120.0f, 60.0f});
    Image& background = AddImage(widget, "ImgBg", {0.0f, 0.0f}, {120.0f, 60.0f});
    Image& icon = AddImage(widget, "Icon", {0.0f, 0.0f}, {50.0f, 50.0f});
    // The widget begins with no status picture; the component keeps a reference to the image, so
    // it can still reach it while it is inactive.
    icon.GetGameObject().SetActive(false);
    return widget.AddComponent<CarStatusIcon>(CarStatusIconParts{.ImgBg = background, .StatusIcon = icon});
}

void BuildFloatingName(GameObject& overlays, Participant participant)
{
    GameObject& name = Child(overlays, "FloatingName");
    Rect(name, {0.0f, 220.0f}, {400.0f, 60.0f});
    Text& text = AddText(name, "TxtUsername", {0.0f, 0.0f}, {400.0f, 60.0f}, 40.0f);
    // The participant tells the label whose name it carries, since both cars are built by the same
    // code.
    name.AddComponent<CarFloatingUsername>(CarFloatingUsernameParts{.TxtUsername = text}, participant);
}

void BuildStatsPanel(GameObject& overlays, Participant participant)
{
    GameObject& panel = Child(overlays, "Stats");
    Rect(panel, {0.0f, 320.0f}, {400.0f, 120.0f});
    Image& background = AddImage(panel, "ImgBg", {0.0f, 0.0f}, {400.0f, 120.0f});
    GameObject& logo = Child(panel, "TeamLogo");
    Rect(logo, {-160.0f, 20.0f}, {60.0f, 60.0f});
    // TeamLogo is given no references below, so its three layers are made first and under these
    // exact names. Their order puts the background behind the two icon layers.
    for (const char* layer : {"ImgBg", "ImgIconL1", "ImgIconL2"})
    {
        GameObject& image = Child(logo, layer);
        Stretch(image);
        // The logo is only for show, so its layers must not catch touches.
        image.AddComponent<Image>().SetRaycastTarget(false);
    }
    auto& teamLogo = logo.AddComponent<TeamLogo>();
    Text& userName = AddText(panel, "TxtUserName", {20.0f, 30.0f}, {300.0f, 40.0f}, 30.0f);
    Text& trophies = AddText(panel, "TxtTrophies", {150.0f, 30.0f}, {80.0f, 40.0f}, 30.0f);
    // The three fills cover the same area and are stacked in the order made here: damage,
    // highlight, health. With health filled to 60% and damage to 80%, the damage colour shows only
    // between 216 and 288 of the 360 units, the strip that health leaves uncovered.
    Image& damage = AddFill(panel, "ImgDamageFill", ColorConstants::RaceDamageNumbers);
    Image& highlight = AddFill(panel, "ImgHighlightFill", ColorConstants::White);
    // Replaces the opaque white given to AddFill with a fully transparent one, so the highlight
    // stays unseen until its alpha is raised.
    highlight.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    Image& health = AddFill(panel, "ImgHealthBarFill", ColorConstants::White);
    // Has the same place and size as the bars and is made after them, so the number is drawn on
    // top.
    Text& healthPoints = AddText(panel, "TxtHealthPoints", {0.0f, -30.0f}, {360.0f, 24.0f}, 20.0f);
    panel.AddComponent<CarStatsView>(CarStatsViewParts{.TeamLogo = teamLogo,
                                                       .TxtUserName = userName,
                                                       .ImgBg = background,
                                                       .ImgHealthBarFill = health,
                                                       .ImgHighlightFill = highlight,
                                                       .TxtHealthPoints = healthPoints,
                                                       .TxtTrophies = trophies,
                                                       .ImgDamageFill = damage},
                                     participant);
}

// The row gets one template entry, and the list component receives it together with the side and
// that side's colour.
void BuildPerkRow(GameObject& overlays, Participant participant)
{
    GameObject& row = Child(overlays, "Perks");
    Rect(row, {0.0f, 420.0f}, {400.0f, 60.0f});
    // The entries are copies of this one, which stays hidden.
    GameObject& entry = Child(row, "PerkTemplate");
    entry.SetActive(false);
    Rect(entry, {0.0f, 0.0f}, {56.0f, 56.0f});
    Image& background = AddImage(entry, "ImgBackground", {0.0f, 0.0f}, {56.0f, 56.0f});
    Image& icon = AddImage(entry, "ImgPerkIcon", {0.0f, 0.0f}, {48.0f, 48.0f});
    auto& perk = entry.AddComponent<RacePerkItemView>(
        RacePerkItemViewParts{.ImgBackground = background, .ImgPerkIcon = icon});
    // The cast goes by number between two separate Participant enums, so their enumerators must
    // keep equal values, or a side would get the other's colour.
    row.AddComponent<RacePerkItemListView>(
        RacePerkItemListViewParts{.RacePerkItemTemplate = perk}, participant == Participant::Player,
        ColorConstants::GetParticipantColor(static_cast<vexa::game::Participant>(participant)));
}

// The point over the car where its hit-point and energy changes rise.
void BuildFloatingText(GameObject& overlays, Participant participant)
{
    GameObject& anchor = Child(overlays, "FloatingText");
    GameObject& point = Child(anchor, "FloatingObject");
    // The height of 260 puts the point between the floating name at 220 and the stats panel at
    // 320.
    point.GetTransform().SetLocalPosition({0.0f, 260.0f, 0.0f});
    anchor.AddComponent<FloatingText>(FloatingTextParts{.FloatingObject = point}, participant);
}

// A race car for one side: the body the car model goes into, the effects' particles and behaviours, and
// above the car its status icons, horn, floating name, stats panel and perk row.
void BuildCar(GameObject& root, Participant participant)
{
    // The child's name comes from RaceCarView's own constant, so the builder and the view can't
    // disagree on it.
    GameObject& racer = Child(root, RaceCarView::RacerName);
    RaceCarParticles particles = BuildCarParticles(root);
    ShieldBehaviour& shield = BuildShield(root);
    FreezeBehaviour& frozenMine = BuildFreeze(root, "FrozenMine");
    FreezeBehaviour& frozenMissile = BuildFreeze(root, "FrozenMissile");
    OrbitalDropBehaviour& orbitalDrop = BuildOrbitalDrop(root);

    GameObject& overlays = Child(root, "Overlays");
    // One canvas carries all the overlays below, apart from the orbital drop's icon, which has its
    // own. The rows are placed by hand at heights 100 for the horn, 160 for the status icon, 220
    // for the name, 320 for the stats and 420 for the perks, so a row that grows or moves has to
    // be checked against its neighbours.
    overlays.AddComponent<vexa::platform::Canvas>().SetRenderMode(vexa::platform::RenderMode::WorldSpace);
    CarStatusIcon& statusIcon = BuildStatusIcon(overlays);
    GameObject& horn = Child(overlays, "Horn");
    Rect(horn, {0.0f, 100.0f}, {300.0f, 80.0f});
    // One group over both horn images lets them fade together through a single alpha.
    auto& hornCanvas = horn.AddComponent<vexa::platform::CanvasGroup>();
    Image& leftHorn = AddImage(horn, "LeftHorn", {-100.0f, 0.0f}, {80.0f, 80.0f});
    Image& rightHorn = AddImage(horn, "RightHorn", {100.0f, 0.0f}, {80.0f, 80.0f});
    // These four widgets aren't handed to RaceCarView. Each carries its own component and learns
    // from the participant which car it belongs to.
    BuildFloatingName(overlays, participant);
    BuildStatsPanel(overlays, participant);
    BuildPerkRow(overlays, participant);
    BuildFloatingText(overlays, participant);

    // Comes last because its parts refer to objects made above. The particles are moved in, so the
    // local array must not be used after this. The three materials are made anew for each car.
    root.AddComponent<RaceCarView>(
        RaceCarViewParts{.Racer = racer,
                         .Shield = shield,
                         .FrozenMine = frozenMine,
                         .FrozenMissile = frozenMissile,
                         .OrbitalDrop = orbitalDrop,
                         .StatusIcon = statusIcon,
                         .HornCanvas = hornCanvas,
                         .LeftHorn = leftHorn,
                         .RightHorn = rightHorn},
        participant, std::move(particles),
        RaceCarMaterials{.Frozen = CarEffectMaterial("Frozen", {0.6f, 0.85f, 1.0f, 1.0f}),
                         .GhostCar = CarEffectMaterial("GhostCar", {1.0f, 1.0f, 1.0f, 0.35f}),
                         .Hit = CarEffectMaterial("Hit", {1.0f, 1.0f, 1.0f, 1.0f})});
}

// Every projectile: its particles and positional sound on its own object; each kind adds its parts.
void BuildProjectile(GameObject& root, logic::RaceElement element)
{
    using logic::RaceElement;
    // The shared parts are made before the switch because each branch hands them to the one view
    // it adds. Player and opponent variants of a kind get the same view, and the side itself isn't
    // passed on.
    ProjectileViewParts projectile{.Particles = root.AddComponent<ParticleSystem>(),
                                   .AudioSource = root.AddComponent<vexa::platform::AudioSource>()};
    switch (element)
    {
        case RaceElement::MissilePlayer:
        case RaceElement::MissileOpponent:
        case RaceElement::ClusterMissilePlayer:
        case RaceElement::ClusterMissileOpponent:
        {
            // The launch sound has a source on a child of its own, so it can overlap with the
            // sound of the root's source.
            MissileViewParts missile{
                .LaunchAudioSource = Child(root, "LaunchAudio").AddComponent<AudioSource>(),
                .Trail = Child(root, "Trail").AddComponent<vexa::platform::TrailRenderer>()};
            // Both kinds take the same parts; only the class of the view differs.
            const bool cluster = element == RaceElement::ClusterMissilePlayer ||
                                 element == RaceElement::ClusterMissileOpponent;
            if (cluster)
                root.AddComponent<ClusterMissileView>(projectile, missile);
            else
                root.AddComponent<MissileView>(projectile, missile);
            return;
        }
        case RaceElement::FreezeMissilePlayer:
        case RaceElement::FreezeMissileOpponent:
        case RaceElement::AcidMissilePlayer:
        case RaceElement::AcidMissileOpponent:
        {
            // Freeze and acid missiles share this parts type and, unlike the missiles above, get
            // no trail.
            FreezeMissileViewParts missile{.LaunchAudioSource =
                                               Child(root, "LaunchAudio").AddComponent<AudioSource>()};
            if (element == RaceElement::AcidMissilePlayer || element == RaceElement::AcidMissileOpponent)
                root.AddComponent<AcidMissileView>(projectile, missile);
            else
                root.AddComponent<FreezeMissileView>(projectile, missile);
            return;
        }
        case RaceElement::MinePlayer:
        case RaceElement::MineOpponent:
        {
            auto& landing = Child(root, "Landing").AddComponent<vexa::platform::Animation>();
            // The clip is added before MineView receives the animation, so the view can rely on it
            // from the start.
            landing.AddClip("Landing", 0.5f);
            root.AddComponent<MineView>(projectile, MineViewParts{.LandingAnimation = landing});
            return;
        }
        // Spike strips and electric fields need nothing beyond the shared particles and sound.
        case RaceElement::SpikeStripPlayer:
        case RaceElement::SpikeStripOpponent: root.AddComponent<SpikeStripView>(projectile); return;
        case RaceElement::ElectricFieldPlayer:
        case RaceElement::ElectricFieldOpponent: root.AddComponent<ElectricFieldView>(projectile); return;
        case RaceElement::GrapplingHookPlayer:
        case RaceElement::GrapplingHookOpponent:
        {
            auto& line = Child(root, "Line").AddComponent<vexa::platform::LineRenderer>();
            // Without points the line draws nothing, so no rope shows before the hook's view sets
            // its ends.
            line.SetPositionCount(0);
            root.AddComponent<GrapplingHookView>(
                projectile, GrapplingHookViewParts{.OnHit = AddBurst(Child(root, "OnHit")),
                                                   .Crack = AddBurst(Child(root, "Crack")),
                                                   .LineRenderer = line});
            return;
        }
        // The freeze mine lies on the track as a plain projectile.
        default: root.AddComponent<ProjectileView>(projectile); return;
    }
}

bool IsDrone(logic::RaceElement element)
{
    using logic::RaceElement;
    // The same four drones are listed in IsProjectile as exceptions; a new drone has to be added
    // to both lists.
    return element == RaceElement::AttackDrone || element == RaceElement::LeechDrone ||
           element == RaceElement::EnergyDrone || element == RaceElement::RepairDrone;
}

// A drone: its body hovers beside the car, its particles show while it flies.
void BuildDrone(GameObject& root, logic::RaceElement element)
{
    using logic::RaceElement;
    GameObject& body = Child(root, "Body");
    // Only the body is moved, 3 units up and 4 along z; the particles are a sibling and stay at
    // the root's origin.
    body.GetTransform().SetLocalPosition({0.0f, 3.0f, 4.0f});
    Child(root, "Effect").AddComponent<ParticleSystem>();
    // True for the attack and leech drones, false for the energy and repair drones. Any new
    // element sent here would count as not offensive unless it is added to this test.
    root.AddComponent<GenericDroneBehaviour>().IsOffensive =
        element == RaceElement::AttackDrone || element == RaceElement::LeechDrone;
}

void BuildEliminationWall(GameObject& root)
{
    root.AddComponent<vexa::platform::ParticleSystem>();
    // The trail and the active look are switched on when the wall is first placed.
    GameObject* trail = GameObject::Create(std::string(EliminationWallBehaviour::TrailName), &root);
    // The behaviour is added without references, so the children take their names from its
    // constants.
    trail->AddComponent<vexa::platform::TrailRenderer>();
    // An active trail would draw a streak from where the wall was created to where it is first
    // placed.
    trail->SetActive(false);
    GameObject* active = GameObject::Create(std::string(EliminationWallBehaviour::ActiveName), &root);
    active->AddComponent<vexa::platform::ParticleSystem>();
    active->SetActive(false);
    // Added after both children, so they already exist when the behaviour starts to look for them.
    root.AddComponent<EliminationWallBehaviour>();
}

// Serves the car explosion and the pool elements that match no other builder: ShockWave, Fire and
// Ice.
void BuildEffect(GameObject& root) { root.AddComponent<vexa::platform::ParticleSystem>(); }

void BuildExplosion(GameObject& root, logic::RaceElement pool)
{
    root.AddComponent<vexa::platform::ParticleSystem>();
    // Air and ground explosions are built alike, so the element is stored on the view as the one
    // thing that tells their pools apart.
    root.AddComponent<ExplosionView>().PoolName = pool;
}

// A floating number: a world-space canvas whose text rises from its rest height 0.
void BuildDamageText(GameObject& root)
{
    root.AddComponent<vexa::platform::Canvas>().SetRenderMode(vexa::platform::RenderMode::WorldSpace);
    // The group lets the whole number fade through one alpha, whatever the colour of its text.
    auto& group = root.AddComponent<vexa::platform::CanvasGroup>();
    Rect(root, {0.0f, 0.0f}, {200.0f, 60.0f});
    Text& text = AddText(root, "TxtFloating", {0.0f, 0.0f}, {200.0f, 60.0f}, 40.0f);
    root.AddComponent<FloatingTextItem>(FloatingTextItemParts{.FloatingText = text, .CanvasGroup = group});
}

bool IsProjectile(logic::RaceElement element)
{
    using logic::RaceElement;
    // Lists the exceptions, so an element added to the enum counts as a projectile by default.
    // Without a case in BuildProjectile either, it would become a plain ProjectileView.
    switch (element)
    {
        case RaceElement::ShockWave:
        case RaceElement::Fire:
        case RaceElement::Ice:
        case RaceElement::AttackDrone:
        case RaceElement::EnergyDrone:
        case RaceElement::LeechDrone:
        case RaceElement::RepairDrone:
        case RaceElement::ExplosionAir:
        case RaceElement::ExplosionGround:
        case RaceElement::DamageValueText: return false;
        default: return true;
    }
}

// Only stores the builders under their names; no object is made here. Each name has to match the
// asset name the race asks for.
void RegisterRaceTemplates()
{
    using logic::RaceElement;
    AssetTemplates::Register(std::string(logic::RaceElementNames::RaceCarPlayer),
                             [](GameObject& root) { BuildCar(root, Participant::Player); });
    AssetTemplates::Register(std::string(logic::RaceElementNames::RaceCarOpponent),
                             [](GameObject& root) { BuildCar(root, Participant::Opponent); });
    AssetTemplates::Register(std::string(logic::RaceElementNames::ExplosionCar), BuildEffect);
    AssetTemplates::Register(std::string(logic::RaceElementNames::EliminationWall), BuildEliminationWall);
    // Explosions, the damage text and drones are picked out first. IsProjectile is false for all
    // of them, so the tests don't overlap and what falls through to the end is a plain effect.
    for (const auto& pool : logic::RaceElementNames::Pools)
    {
        std::string name(pool.AssetName);
        if (pool.Element == RaceElement::ExplosionAir || pool.Element == RaceElement::ExplosionGround)
        {
            // Copied so that the lambda can hold it by value: the builder runs after this loop has
            // ended, when a reference to the loop variable would no longer be valid.
            const RaceElement element = pool.Element;
            AssetTemplates::Register(name, [element](GameObject& root) { BuildExplosion(root, element); });
        }
        else if (pool.Element == RaceElement::DamageValueText)
            AssetTemplates::Register(name, BuildDamageText);
        else if (IsDrone(pool.Element))
        {
            // Captured by value for the same reason; BuildDrone needs it to set whether the drone
            // is offensive.
            const RaceElement element = pool.Element;
            AssetTemplates::Register(name, [element](GameObject& root) { BuildDrone(root, element); });
        }
        else if (IsProjectile(pool.Element))
            AssetTemplates::Register(
                name, [element = pool.Element](GameObject& root) { BuildProjectile(root, element); });
        else
            AssetTemplates::Register(name, BuildEffect);
    }
}

// The comma expression runs the registration and then yields true; the constant exists for that
// side effect alone. The order of initialisation between source files isn't fixed, so another
// file's static initialiser can't count on the templates being there yet.
const bool RaceTemplatesRegistered = (RegisterRaceTemplates(), true);

}  // namespace
}  // namespace vexa::game::race::view
