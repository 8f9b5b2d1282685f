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
    // The training step keeps the label it has.
    if (Item == 0) return;
    Parts().TxtLeagueLabel->SetText(seasonInfo
                                        ? Translator::GetTranslation("label_season_info")
                                        : Translator::GetTranslation("label_league_" + std::to_string(Item)));
}

}  // namespace vexa::game::home::progression
