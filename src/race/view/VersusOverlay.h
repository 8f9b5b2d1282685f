#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/TeamRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/TeamLogo.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <array>
#include <memory>
#include <optional>

namespace vexa::game::race::view
{

// What the versus overlay's builder hands over.
struct VersusOverlayParts
{
    ViewPart<vexa::platform::Text> TxtPlayerName;
    ViewPart<vexa::platform::Text> TxtOpponentName;
    ViewPart<vexa::platform::Text> TxtPlayerRegion;
    ViewPart<vexa::platform::Text> TxtOpponentRegion;
    ViewPart<::vexa::game::TeamLogo> PlayerTeamLogo;
    ViewPart<::vexa::game::TeamLogo> OpponentTeamLogo;
    // The two cars drive in under these, from where the scene puts them.
    ViewPart<vexa::platform::GameObject> PlayerCarHolder;
    ViewPart<vexa::platform::GameObject> OpponentCarHolder;
    // The point both cars face.
    ViewPart<vexa::platform::GameObject> LookAt;
    // The drive-in particles.
    ViewPart<vexa::platform::GameObject> ParticleHolder;
    ViewPart<vexa::platform::Image> ImgVersus;
    ViewPart<vexa::platform::Image> ImgVersusStripes;
    // The cameras that render the two cars.
    ViewPart<vexa::platform::Camera> PlayerCam;
    ViewPart<vexa::platform::Camera> OpponentCam;
};

// The versus screen between the Home and the race: both cars drive in from the sides in their colours and
// pattern, with the players' names, regions and team logos. Its scene name holds "Overlay", so it outlives
// the Home context's exit; the race closes it once the cars stand on the grid.
class VersusOverlay : public ViewWithParts<GameView, VersusOverlayParts>
{
public:
    static constexpr const char* NotFoundName = "<not found>";
    static constexpr vexa::platform::Vector3 PlayerPlace{-6.0f, 1.0f, 20.0f};
    static constexpr vexa::platform::Vector3 OpponentPlace{6.0f, 1.0f, 20.0f};
    static constexpr float DriveInSeconds = 0.75f;

    using ViewWithParts::ViewWithParts;

    // A new car of high quality with its trail, under its holder; none when the racer cannot be spawned.
    vexa::platform::GameObject* SpawnCarPlayer();
    vexa::platform::GameObject* SpawnOpponentCar();
    // The chassis, the seven colours of the vehicle's colour rows in `gameData` and the pattern. Without all
    // three colour rows the car keeps its default paint; without a pattern, none is set.
    static void SetRacerData(RacerAsset& racer, const VehicleEntity& vehicle,
                             std::shared_ptr<ChassisAsset> chassis, const IEntityModel* gameData,
                             std::shared_ptr<TextureAsset> pattern);
    // The seven paint colours of the three colour rows, in the racer's order; none without all three.
    static std::optional<std::array<vexa::platform::Color, 7>> RacerColors(const CustomizationEntity* color1,
                                                                           const CustomizationEntity* color2,
                                                                           const CustomizationEntity* color3);

    void SetPlayer(const UserEntity& user);
    // An opponent the server could not name shows as "the opponent" from everywhere.
    void SetOpponent(const UserEntity& user);
    void SetPlayerTeam(const TeamEntity& team, std::optional<vexa::platform::Sprite> logoL1,
                       std::optional<vexa::platform::Sprite> logoL2,
                       std::optional<vexa::platform::Sprite> overrideIcon);
    void SetOpponentTeam(const TeamEntity& team, std::optional<vexa::platform::Sprite> logoL1,
                         std::optional<vexa::platform::Sprite> logoL2,
                         std::optional<vexa::platform::Sprite> overrideIcon);
    // The cars stand at their places at once, without stripes and particles.
    void ShowOnInstant();
    void DriveInCars();
    void StopCameras();

    const std::shared_ptr<RacerAsset>& RacerPlayerAsset() const { return _racerPlayerAsset; }
    const std::shared_ptr<RacerAsset>& RacerOpponentAsset() const { return _racerOpponentAsset; }

protected:
    void OnDestroy() override;

private:
    vexa::platform::GameObject* Spawn(std::shared_ptr<RacerAsset>& racer, vexa::platform::GameObject& holder);
    void Face(vexa::platform::GameObject& holder) const;

    std::shared_ptr<RacerAsset> _racerPlayerAsset;
    std::shared_ptr<RacerAsset> _racerOpponentAsset;
};

}  // namespace vexa::game::race::view
