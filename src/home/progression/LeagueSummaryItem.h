#pragma once

#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/progression/LeagueRewardItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace vexa::game::home::progression
{

// What a row of the league summary hands over.
struct LeagueSummaryItemParts
{
    ViewPart<vexa::platform::Text> TxtTrophies;
    ViewPart<vexa::platform::Text> TxtLeague;
    ViewPart<vexa::platform::Image> ImgLeagueRank;
    ViewPart<vexa::platform::Text> TxtEnergyLabel;
    ViewPart<vexa::platform::Text> TxtEnergyValue;
    ViewPart<vexa::platform::Text> TxtUnlocks;
    // Holds the card icons.
    ViewPart<vexa::platform::GameObject> PowerUps;
    // The template of a card icon, inactive.
    ViewPart<LeagueRewardItem> CardIcon;
    ViewPart<vexa::platform::GameObject> SeperatorBottom;
};

// One league of the summary: its threshold, badge, name, recharge rate and the player's cards it unlocks
// (components are not listed). The overlay fills it.
class LeagueSummaryItem : public ViewWithParts<UiBehaviour, LeagueSummaryItemParts>
{
public:
    static constexpr float CardSpacing = 110.0f;

    using ViewWithParts::ViewWithParts;

    // `row` is the 0-based row: league row + 1, table entry `row`.
    void SetData(int row, const IAssetManager* assets, const GeneralConfigEntity& general,
                 const RaceConfigEntity* raceConfig, const IEntityModel* account);
    void UpdateLoca();

    const std::vector<LeagueRewardItem*>& Cards() const { return _cards; }

private:
    std::vector<LeagueRewardItem*> _cards;
};

}  // namespace vexa::game::home::progression
