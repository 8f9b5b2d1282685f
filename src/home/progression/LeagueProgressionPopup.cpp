/*
 * Lays out the league road from values handed in by the caller. The training entry is filled in
 * place, then the template is cloned onto the scroll content for league 1 upwards, and the content
 * is sized and scrolled last. A league number doubles as the index into the icon and card lists,
 * and LeagueRules supplies the limit on entries and the road's measurements.
 */
#include "home/progression/LeagueProgressionPopup.h"

#include "framework/NLog.h"
#include "home/progression/LeagueRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

#include <algorithm>

namespace vexa::game::home::progression
{

void LeagueProgressionPopup::SetData(int rewardLevel, std::int32_t trophies,
                                     const std::vector<std::int32_t>& trophyRewardLevels,
                                     const Sprites& trackIcons, const std::vector<Sprites>& cards)
{
    const auto icon = [&trackIcons](int league) {
        return LeagueRules::Has(trackIcons.size(), league) ? trackIcons[static_cast<std::size_t>(league)]
                                                           : std::optional<vexa::platform::Sprite>{};
    };
    const auto cardsOf = [&cards](int league) {
        return LeagueRules::Has(cards.size(), league) ? cards[static_cast<std::size_t>(league)] : Sprites{};
    };
    const LeagueProgressionPopupParts& parts = Parts();
    parts.StartLeagueProgressionItem->SetData(icon(0), 0, 0, cardsOf(0));

    const int count = static_cast<int>(trophyRewardLevels.size());
    // One entry fewer than there are thresholds: 12 thresholds give leagues 1 to 11, if the cap
    // allows. An empty list gives -1, so the loop does not run.
    const int leagues = std::min(count - 1, LeagueRules::MaxLeagueRows);
    if (count - 1 > leagues)
        NLog::LogWarningFormat("The league road shows {0} of {1} leagues", leagues, count - 1);
    vexa::platform::RectTransform* content = parts.ScrollRect->Content();
    _entries.clear();
    for (int league = 1; league <= leagues && content != nullptr; ++league)
    {
        vexa::platform::GameObject* copy = vexa::platform::GameObject::Instantiate(
            parts.ItemTemplate->GetGameObject(), &content->GetGameObject());
        auto* entry = copy->GetComponent<LeagueProgressionItem>();
        if (entry == nullptr) continue;
        copy->SetActive(true);
        // League 1 starts right after the front padding, and league 3 two item widths further on.
        if (auto* rect = copy->GetComponent<vexa::platform::RectTransform>())
            rect->SetAnchoredPosition(
                {LeagueRules::RoadFrontPadding + LeagueRules::RoadItemWidth * static_cast<float>(league - 1),
                 EntryY});
        entry->SetData(icon(league), league, trophyRewardLevels, rewardLevel, trophies, cardsOf(league));
        _entries.push_back(entry);
    }
    // Without scroll content the loop was skipped too, so the training entry is all that gets
    // filled.
    if (content == nullptr) return;
    // Uses the capped number, so leagues left out leave no empty road behind.
    content->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Horizontal,
                                       LeagueRules::RoadContentWidth(std::min(count, leagues + 1)));
    content->SetAnchoredPosition({LeagueRules::RoadScrollX(rewardLevel, trophies, trophyRewardLevels), 0.0f});
}

}  // namespace vexa::game::home::progression
