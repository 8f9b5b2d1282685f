/*
 * Fills one row of the league summary from the configuration tables and adds an icon for each
 * listed card of the account that this league unlocks. SetData reads the tables at the 0-based row
 * and uses row + 1 wherever a league number is needed. The icons are copies of a template, and
 * _cards keeps pointers to them.
 */
#include "home/progression/LeagueSummaryItem.h"

#include "data/rows/CardRows.h"
#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "home/progression/CardRewardIcons.h"
#include "home/progression/LeagueRules.h"
#include "platform/core/RectTransform.h"

#include <string>

namespace vexa::game::home::progression
{

void LeagueSummaryItem::SetData(int row, const IAssetManager* assets, const GeneralConfigEntity& general,
                                const RaceConfigEntity* raceConfig, const IEntityModel* account)
{
    const LeagueSummaryItemParts& parts = Parts();
    const std::string league = std::to_string(row + 1);
    parts.TxtTrophies->SetText(std::to_string(LeagueRules::At(general.trophy_reward_levels, row)) + "+");
    parts.TxtLeague->SetText(Translator::GetTranslation("label_league_" + league));
    parts.TxtEnergyValue->SetText(Translator::Format(Translator::GetTranslation("label_value_per_second"),
                                                     LeagueRules::EnergyPerSecond(raceConfig, row)));
    parts.ImgLeagueRank->SetSprite(assets != nullptr ? assets->GetLeagueRankSprite(league) : std::nullopt);
    UpdateLoca();

    _cards.clear();
    vexa::platform::GameObject& icon = parts.CardIcon->GetGameObject();
    for (const auto& card : RowsOf<CollectionCardEntity>(account))
    {
        if (card->type == "component" || card->v_card->reward_level != row + 1) continue;
        vexa::platform::GameObject* copy =
            vexa::platform::GameObject::Instantiate(icon, parts.PowerUps.Get());
        auto* item = copy->GetComponent<LeagueRewardItem>();
        if (item == nullptr) continue;
        copy->SetActive(true);
        // _cards does not hold this icon yet, so its size is the icon's place: the first sits at
        // 0, the third at 220. Skipped cards leave no gap.
        if (auto* rect = copy->GetComponent<vexa::platform::RectTransform>())
            rect->SetAnchoredPosition({static_cast<float>(_cards.size()) * CardSpacing, 0.0f});
        item->SetData("",
                      assets != nullptr
                          ? assets->GetCardSprite(CardRewardIcons::KeyOf(*card), AssetSize::L, true)
                          : std::nullopt,
                      card, true);
        _cards.push_back(item);
    }
    // Row 0 sits at y 0 and the overlay gives later rows a greater y, so no row follows on this
    // side.
    if (row == 0) parts.SeperatorBottom->SetActive(false);
}

// Sets just the labels that do not depend on the row; the league name and the recharge value come
// from SetData and stay as they were.
void LeagueSummaryItem::UpdateLoca()
{
    Parts().TxtEnergyLabel->SetText(Translator::GetTranslation("label_stat_recharge_rate"));
    Parts().TxtUnlocks->SetText(Translator::GetTranslation("label_unlocks"));
}

}  // namespace vexa::game::home::progression
