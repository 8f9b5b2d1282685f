/*
 * Shows one step of the league bar and passes its button's clicks on as the view's own event. The
 * label is built from Item, not from the level given to SetData, so Item must be set first.
 */
#include "home/progression/LeagueProgressionItemView.h"

#include "framework/localisation/Translator.h"

#include <string>

namespace vexa::game::home::progression
{

void LeagueProgressionItemView::Awake()
{
    Wire(Parts().BtnElement->OnClick, [this] { OnClick.Invoke(); });
    ViewWithParts::Awake();
}

void LeagueProgressionItemView::SetData(int, std::int32_t trophies, bool seasonInfo,
                                        const std::optional<vexa::platform::Sprite>& leagueIcon)
{
    Parts().TxtTrophiesValue->SetText(Translator::Format("{0:n0}", trophies));
    Parts().ImgLeagueRank->SetSprite(leagueIcon);
    UpdateLoca(seasonInfo);
}

void LeagueProgressionItemView::UpdateLoca(bool seasonInfo)
{
    // A step reused for training after a fall must not keep the league it showed.
    std::string key = "label_training";
    // The season wins over the league number; otherwise Item 4 reads label_league_4 and Item 0
    // stays training.
    if (seasonInfo)
        key = "label_season_info";
    else if (Item != 0)
        key = "label_league_" + std::to_string(Item);
    Parts().TxtLeagueLabel->SetText(Translator::GetTranslation(key));
}

}  // namespace vexa::game::home::progression
