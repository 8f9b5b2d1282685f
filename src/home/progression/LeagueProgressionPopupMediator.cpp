/*
 * Gathers what the league road shows and passes it to the popup in a single SetData call on
 * registering. The general config gives tracks and thresholds by league, and the account gives the
 * cards, the player's league and the trophies. Rows that are absent turn into empty lists or
 * zeros, so the popup is still filled.
 */
#include "home/progression/LeagueProgressionPopupMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/views/StoreRows.h"
#include "home/progression/CardRewardIcons.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void LeagueProgressionPopupMediator::OnRegister()
{
    PopupMediator::OnRegister();
    LeagueProgressionPopup* view = View.Get();
    if (view == nullptr) return;
    const auto general = RowOf<GeneralConfigEntity>(GameDataModel);
    // A named empty list gives both references below something to bind to that lives until the end
    // of the method.
    const std::vector<std::int32_t> none;
    const std::vector<std::int32_t>& tracks =
        general != nullptr ? general->reward_level_to_max_racetrack : none;
    const std::vector<std::int32_t>& thresholds = general != nullptr ? general->trophy_reward_levels : none;
    const auto cards = RowsOf<CollectionCardEntity>(AccountModel);
    LeagueProgressionPopup::Sprites trackIcons;
    std::vector<LeagueProgressionPopup::Sprites> cardIcons;
    for (std::size_t league = 0; league < tracks.size(); ++league)
    {
        trackIcons.push_back(AssetManager ? AssetManager->GetTrackIcon(tracks[league], AssetSize::S)
                                          : std::nullopt);
        LeagueProgressionPopup::Sprites icons;
        // Cards are matched by comparing their reward level with the index, so a card whose level
        // lies past the track list appears nowhere. A card without a sprite still takes a place in
        // the list.
        for (const auto& card : cards)
            if (card->v_card->reward_level == static_cast<std::int32_t>(league))
                icons.push_back(AssetManager ? AssetManager->GetCardSprite(CardRewardIcons::KeyOf(*card),
                                                                           AssetSize::S, true)
                                             : std::nullopt);
        // Pushed even when empty, because the popup finds a league's cards by position.
        cardIcons.push_back(std::move(icons));
    }
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    const auto trophies = RowOf<TrophiesEntity>(AccountModel);
    view->SetData(progression != nullptr ? progression->reward_level : 0,
                  trophies != nullptr ? trophies->trophies : 0, thresholds, trackIcons, cardIcons);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<LeagueProgressionPopupMediator, LeagueProgressionPopup>();
}
