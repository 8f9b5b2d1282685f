/*
 * Fills the versus screen with two cars, the names, regions and team logos of both sides, and
 * brings the cars into place. Each car is spawned under a holder object, and it is the holder that
 * gets moved and turned, not the car. DriveInCars and ShowOnInstant end at the same two places,
 * one by tween and one at once. The drive-in tweens call back into the overlay, so OnDestroy
 * cancels them.
 */
#include "race/view/VersusOverlay.h"

#include "framework/assets/RacerPrefab.h"
#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace vexa::game::race::view
{
using vexa::platform::GameObject;

namespace
{
// A player who has not chosen a region yet has none: the line stays empty rather than asking for a key
// that does not exist.
std::string RegionText(const std::string& location)
{
    if (location.empty()) return {};
    return Translator::GetTranslation(std::string(Translator::LabelTeamLocationPrefix) + location);
}
}  // namespace

// Puts a new asset in the caller's member, dropping the overlay's hold on the one before. The
// member is set even when spawning fails and null is returned, so a non-null asset does not prove
// that there is a car.
vexa::platform::GameObject* VersusOverlay::Spawn(std::shared_ptr<RacerAsset>& racer, GameObject& holder)
{
    racer = std::make_shared<RacerAsset>();
    racer->SetQuality(RacerAsset::Quality::High);
    GameObject* car = racer->Spawn();
    if (car == nullptr) return nullptr;
    // The trail is optional: a car without the prefab component is still attached and returned.
    if (auto* prefab = car->GetComponent<RacerPrefab>()) prefab->SetShowTrail(true);
    car->GetTransform().SetParent(&holder.GetTransform(), false);
    return car;
}

vexa::platform::GameObject* VersusOverlay::SpawnCarPlayer()
{
    return Spawn(_racerPlayerAsset, *Parts().PlayerCarHolder);
}

vexa::platform::GameObject* VersusOverlay::SpawnOpponentCar()
{
    return Spawn(_racerOpponentAsset, *Parts().OpponentCarHolder);
}

// All or nothing: one missing row gives no colours at all. The order is fixed by position: base
// and layer of the first row, base and layer of the second, then the tyres from the first, the
// cockpit from the second and the pattern colour from the third.
std::optional<std::array<vexa::platform::Color, 7>> VersusOverlay::RacerColors(
    const CustomizationEntity* color1, const CustomizationEntity* color2, const CustomizationEntity* color3)
{
    if (color1 == nullptr || color2 == nullptr || color3 == nullptr) return std::nullopt;
    return std::array<vexa::platform::Color, 7>{
        color1->BaseColor(), color1->LayerColor(),   color2->BaseColor(),   color2->LayerColor(),
        color1->TireColor(), color2->CockpitColor(), color3->PatternColor()};
}

void VersusOverlay::SetRacerData(RacerAsset& racer, const VehicleEntity& vehicle,
                                 std::shared_ptr<ChassisAsset> chassis, const IEntityModel* gameData,
                                 std::shared_ptr<TextureAsset> pattern)
{
    racer.SetChassis(std::move(chassis));
    const auto color1 = RowOf<CustomizationEntity>(gameData, vehicle.customization_id_color_1);
    const auto color2 = RowOf<CustomizationEntity>(gameData, vehicle.customization_id_color_2);
    const auto color3 = RowOf<CustomizationEntity>(gameData, vehicle.customization_id_color_3);
    // Without a full set of colours, or without a pattern, the racer keeps what it had, while the
    // chassis is replaced in any case.
    if (const auto colors = RacerColors(color1.get(), color2.get(), color3.get())) racer.SetColor(*colors);
    if (pattern) racer.SetPattern(pattern);
}

void VersusOverlay::SetPlayer(const UserEntity& user)
{
    const VersusOverlayParts& parts = Parts();
    parts.TxtPlayerName->SetText(user.name);
    parts.TxtPlayerRegion->SetText(RegionText(user.location));
}

void VersusOverlay::SetOpponent(const UserEntity& user)
{
    const VersusOverlayParts& parts = Parts();
    // The marker name stands for an opponent that was not found. It is replaced with translated
    // texts for both lines, so neither the marker nor the user's location reaches the screen.
    if (user.name == NotFoundName)
    {
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtOpponentName->SetText(texts.label_opponent);
        parts.TxtOpponentRegion->SetText(texts.label_team_location_international);
        return;
    }
    parts.TxtOpponentName->SetText(user.name);
    parts.TxtOpponentRegion->SetText(RegionText(user.location));
}

void VersusOverlay::SetPlayerTeam(const TeamEntity& team, std::optional<vexa::platform::Sprite> logoL1,
                                  std::optional<vexa::platform::Sprite> logoL2,
                                  std::optional<vexa::platform::Sprite> overrideIcon)
{
    // The two colours are passed as the indices stored with the team, and the sprites are moved
    // on, so the arguments are empty afterwards as far as this method is concerned.
    Parts().PlayerTeamLogo->SetData(std::move(logoL1), std::move(logoL2), team.BackgroundColorIndex,
                                    team.ForegroundColorIndex, std::move(overrideIcon));
}

void VersusOverlay::SetOpponentTeam(const TeamEntity& team, std::optional<vexa::platform::Sprite> logoL1,
                                    std::optional<vexa::platform::Sprite> logoL2,
                                    std::optional<vexa::platform::Sprite> overrideIcon)
{
    Parts().OpponentTeamLogo->SetData(std::move(logoL1), std::move(logoL2), team.BackgroundColorIndex,
                                      team.ForegroundColorIndex, std::move(overrideIcon));
}

// Without a look-at target the holder keeps its rotation.
void VersusOverlay::Face(GameObject& holder) const
{
    if (const GameObject* lookAt = Parts().LookAt.Get()) holder.GetTransform().LookAt(lookAt->GetTransform());
}

void VersusOverlay::ShowOnInstant()
{
    const VersusOverlayParts& parts = Parts();
    parts.ParticleHolder->SetActive(false);
    parts.ImgVersus->GetGameObject().SetActive(true);
    parts.ImgVersusStripes->GetGameObject().SetActive(false);
    parts.PlayerCarHolder->GetTransform().SetLocalPosition(PlayerPlace);
    parts.OpponentCarHolder->GetTransform().SetLocalPosition(OpponentPlace);
    // Turned after the move, because the direction to the target depends on where the holder
    // stands.
    Face(*parts.PlayerCarHolder);
    Face(*parts.OpponentCarHolder);
}

void VersusOverlay::DriveInCars()
{
    const VersusOverlayParts& parts = Parts();
    for (auto [holder, place] : {std::pair{parts.PlayerCarHolder.Get(), PlayerPlace},
                                 std::pair{parts.OpponentCarHolder.Get(), OpponentPlace}})
    {
        vexa::platform::Handle<GameObject> driven(holder);
        // Starts from wherever the holder is at the time of the call. The angle to the target
        // changes along the way, so the holder is turned again on each update instead of once at
        // the end.
        vexa::platform::Tweens::MoveLocal(*holder, place, DriveInSeconds)
            .SetEase(vexa::platform::Ease::OutQuart)
            .SetOnUpdate([this, driven] {
                // The handle is looked up on each update, so a holder destroyed during the drive
                // is skipped.
                if (GameObject* moving = driven.Get()) Face(*moving);
            });
    }
}

void VersusOverlay::StopCameras()
{
    const VersusOverlayParts& parts = Parts();
    parts.PlayerCam->SetEnabled(false);
    parts.OpponentCam->SetEnabled(false);
}

void VersusOverlay::OnDestroy()
{
    // The update callback uses `this` to reach the look-at target, so the tweens must end before
    // the base class tears the view down. Parts and holders are checked since either may be
    // missing by then.
    if (HasParts())
        for (GameObject* holder : {Parts().PlayerCarHolder.Get(), Parts().OpponentCarHolder.Get()})
            if (holder != nullptr) vexa::platform::Tweens::Cancel(*holder);
    ViewWithParts::OnDestroy();
}

}  // namespace vexa::game::race::view
