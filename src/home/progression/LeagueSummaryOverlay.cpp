/*
 * Builds the summary's list: rows copied from a template, each filling itself, stacked by height
 * and scrolled to the player's league. SetData adds up the heights while it places the rows,
 * because the content's size and scroll position are worked out from that sum afterwards. The
 * buttons just raise events and leave the closing to the listener.
 */
#include "home/progression/LeagueSummaryOverlay.h"

#include "framework/NLog.h"
#include "framework/localisation/Translator.h"
#include "home/progression/LeagueRules.h"

#include <algorithm>
#include <cmath>

namespace vexa::game::home::progression
{

void LeagueSummaryOverlay::Awake()
{
    Parts().TxtBtnOk->SetText(Translator::ToUpper(Translator::GetTranslation("label_ok")));
    Parts().TxtBtnRoad->SetText(Translator::GetTranslation("label_league_road"));
    Wire(Parts().BtnOk->OnClick, [this] { OnClose.Invoke(); });
    Wire(Parts().BtnRoad->OnClick, [this] { OnShowRoad.Invoke(); });
    ViewWithParts::Awake();
}

void LeagueSummaryOverlay::SetData(int playerRewardLevel, const GeneralConfigEntity& general,
                                   const RaceConfigEntity* raceConfig, const IAssetManager* assets,
                                   const IEntityModel* account)
{
    const LeagueSummaryOverlayParts& parts = Parts();
    // The table has one entry more than there are rows: 6 entries give 5. The cast comes before
    // the subtraction, so an empty table gives -1 and the loop does not run, where an unsigned
    // size would wrap.
    const int leagues = static_cast<int>(general.trophy_reward_levels.size()) - 1;
    const int rows = std::min(leagues, LeagueRules::MaxLeagueRows);
    if (leagues > rows) NLog::LogWarningFormat("The league summary lists {0} of {1} leagues", rows, leagues);
    vexa::platform::GameObject& row = parts.Row->GetGameObject();
    vexa::platform::RectTransform& content = *parts.Content;
    float sum = 0.0f;
    float lastHeight = 0.0f;
    _rows.clear();
    for (int index = 0; index < rows; ++index)
    {
        vexa::platform::GameObject* copy =
            vexa::platform::GameObject::Instantiate(row, &content.GetGameObject());
        auto* item = copy->GetComponent<LeagueSummaryItem>();
        if (item == nullptr) continue;
        copy->SetActive(true);
        item->SetData(index, assets, general, raceConfig, account);
        auto* rect = copy->GetComponent<vexa::platform::RectTransform>();
        const float height = rect != nullptr ? rect->Height() : 0.0f;
        // The place is the row's own height times its index, which closes up without gaps as long
        // as all rows are equally high: at 150, index 3 sits at 450.
        if (rect != nullptr) rect->SetAnchoredPosition({0.0f, height * static_cast<float>(index)});
        sum += height;
        lastHeight = height;
        _rows.push_back(item);
    }
    // Without a row the content keeps its size and position.
    if (_rows.empty()) return;
    content.SetSizeDelta({0.0f, sum});
    content.SetAnchoredPosition(
        {content.AnchoredPosition().x, LeagueRules::SummaryScrollY(sum, playerRewardLevel, lastHeight)});
}

}  // namespace vexa::game::home::progression
