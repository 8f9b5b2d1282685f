#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/ClickableImage.h"
#include "framework/widgets/TeamLogo.h"
#include "home/team/WidgetConnections.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/SignalBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>

namespace vexa::game
{
class IAssetManager;
class IEntityModel;
class RaceHistoryEntity;
class UserEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

struct ProfileHistoryItemParts
{
    ViewPart<vexa::platform::Text> WinnerName;
    ViewPart<vexa::platform::Text> LoserName;
    ViewPart<vexa::platform::Text> WinnerTeamName;
    ViewPart<vexa::platform::Text> LoserTeamName;
    ViewPart<vexa::platform::GameObject> WinnerPowerUps;
    ViewPart<vexa::platform::GameObject> LoserPowerUps;
    ViewPart<ClickableImage> WinnerClick;
    ViewPart<ClickableImage> LoserClick;
    ViewPart<::vexa::game::TeamLogo> WinnerLogo;
    ViewPart<::vexa::game::TeamLogo> LoserLogo;
    // An inactive icon the power-up icons are copied from.
    ViewPart<vexa::platform::Image> IconTemplate;
};

// One past race of a profile: winner and loser with names, teams and the power-up cards they carried (as
// the viewer's own cards show them). A name opens a profile only while its id is not 0.
class ProfileHistoryItem : public ViewWithParts<GameView, ProfileHistoryItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<std::uint32_t> OnClickWinner;
    vexa::platform::UiEvent<std::uint32_t> OnClickLoser;

    std::uint32_t WinnerId = 0;
    std::uint32_t LoserId = 0;
    // The profile's player.
    std::shared_ptr<UserEntity> Player;

    // `ownProfile` when the row is on the player's own profile.
    void SetData(const IAssetManager* assets, const IEntityModel* accountModel, const RaceHistoryEntity& race,
                 std::shared_ptr<UserEntity> player, bool ownProfile);

protected:
    void Awake() override;

private:
    void AddIcons(vexa::platform::GameObject& container, const IAssetManager* assets,
                  const IEntityModel* accountModel, const std::string& powerUpIds);

    // A copy of the row wires its own tap areas when it wakes.
    WidgetConnections<vexa::platform::SignalConnection> _clicks;
};

}  // namespace vexa::game::home::team
