/*
 * Declares the view as a passive one: it holds no models or signals of its own and shows what its
 * owner passes in. The owner calls SetData first and SetHistory once the races are known, handing
 * over the assets with each call. The only thing that travels back is the tap on the team logo.
 * Created tiles and rows are kept as handles, which are tested before use.
 */
#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/ClickableImage.h"
#include "framework/widgets/TeamLogo.h"
#include "home/team/profile/ProfileCarStats.h"
#include "home/team/profile/ProfileHistoryItem.h"
#include "home/team/profile/ProfileStatsLabels.h"
#include "home/team/requests/LoadoutCardItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ioc/SignalBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
// Forward declarations are enough here, because these types appear only behind references,
// pointers and shared pointers; the source file includes the full row types.
class GeneralConfigEntity;
class IAssetManager;
class IEntityModel;
class RaceHistoryEntity;
class UserEntity;
}  // namespace vexa::game

namespace vexa::game::home::shell
{
struct UserInfoVo;
}

namespace vexa::game::home::team
{

// The widgets the view writes to, supplied from outside. The two templates are cloned, the two
// containers receive the clones, and Content is the rectangle that grows with the history.
struct UserProfileStatsParts
{
    // The type is fully qualified because the member has the same name.
    ViewPart<::vexa::game::TeamLogo> TeamLogo;
    ViewPart<ClickableImage> TeamLogoClick;
    ViewPart<vexa::platform::Text> TxtUserName;
    ViewPart<vexa::platform::Text> TxtUserTag;
    ViewPart<vexa::platform::Text> TxtRegion;
    ViewPart<vexa::platform::Text> TxtExperiencePoints;
    ViewPart<vexa::platform::Text> TxtUserLevel;
    ViewPart<vexa::platform::Text> TxtTeamName;
    ViewPart<vexa::platform::Text> TxtTeamRole;
    ViewPart<vexa::platform::Text> TxtAverageCost;
    ViewPart<vexa::platform::Text> TxtLeague;
    ViewPart<vexa::platform::Text> TxtTrophies;
    ViewPart<vexa::platform::Text> TxtVictories;
    ViewPart<vexa::platform::Text> TxtSweeps;
    ViewPart<vexa::platform::Text> TxtRaces;
    ViewPart<vexa::platform::Text> TxtWinStreak;
    ViewPart<vexa::platform::Text> TxtFoundCards;
    ViewPart<vexa::platform::Text> TxtTotalDonations;
    ViewPart<vexa::platform::Image> ImgLevelFill;
    ViewPart<vexa::platform::GameObject> ContLoadout;
    ViewPart<LoadoutCardItem> LoadoutTemplate;
    ViewPart<ProfileStatsLabels> Labels;
    ViewPart<ProfileCarStats> CarStats;
    ViewPart<vexa::platform::GameObject> HistoryContainer;
    ViewPart<ProfileHistoryItem> HistoryTemplate;
    ViewPart<vexa::platform::RectTransform> Content;
};

// The body both profiles share: identity, level bar, statistics, the loadout with its average cost, the
// team, another player's car statistics and the last races.
class UserProfileStats : public ViewWithParts<UiBehaviour, UserProfileStatsParts>
{
public:
    // Vertical space between loadout rows, added to a tile's height.
    static constexpr float GapY = 14.0f;
    // Added after each history row, the last one included.
    static constexpr float HistoryGapY = 25.0f;
    // Extra room below the last row, added once to the content height.
    static constexpr float HistoryPadding = 60.0f;
    // Upper limit on the history entries examined, and so on the rows created in one call.
    static constexpr std::size_t MaxRaces = 50;

    using ViewWithParts::ViewWithParts;

    // Raised from the logo's click listener; it carries no data, so the listener must know whose
    // team is shown.
    vexa::platform::UiEvent<> OnTeamLogoClick;

    // `ownProfile` leaves the car statistics out.
    void SetData(const shell::UserInfoVo& info, std::int32_t xpNeeded, const IAssetManager* assets,
                 bool ownProfile);
    // Needs SetData to have run, because the rows receive the user stored there.
    void SetHistory(const IAssetManager* assets, const IEntityModel* accountModel,
                    const std::vector<std::shared_ptr<RaceHistoryEntity>>& races, bool ownProfile);

    const std::vector<vexa::platform::Handle<LoadoutCardItem>>& LoadoutTiles() const { return _loadout; }
    const std::vector<vexa::platform::Handle<ProfileHistoryItem>>& HistoryRows() const { return _history; }
    // The content height without history; it stays 0 until Awake has run with parts.
    float NormalHeight() const { return _normalHeight; }

protected:
    void Awake() override;

private:
    // Null until SetData, which then keeps it non-null even when the info has no user.
    std::shared_ptr<UserEntity> _user;
    float _normalHeight = 0.0f;
    std::vector<vexa::platform::Handle<LoadoutCardItem>> _loadout;
    std::vector<vexa::platform::Handle<ProfileHistoryItem>> _history;
    // Connection made in Awake; its listener captures this view.
    vexa::platform::SignalConnection _logoClick;
};

}  // namespace vexa::game::home::team
