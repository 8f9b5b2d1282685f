/*
 * Reads the player's season participation and trophies from the account model, turns missing rows
 * into empty or zero values, and hands them to the dialog in one SetData call. It then listens for
 * the open button, and OnOpen dispatches the reward signal and closes once the dialog reports that
 * its count has finished.
 */
#include "home/progression/SeasonRewardMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "framework/views/StoreRows.h"
#include "home/progression/LeagueRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void SeasonRewardMediator::OnRegister()
{
    DialogMediator::OnRegister();
    SeasonRewardDialog* view = View.Get();
    if (view == nullptr) return;
    const auto participation = RowOf<SeasonParticipationEntity>(AccountModel);
    const auto trophies = RowOf<TrophiesEntity>(AccountModel);
    // A nested row with id 0 is absent.
    const auto present = [](const std::shared_ptr<SeasonEntity>& row) {
        return row != nullptr && row->id != 0;
    };
    // The reward season wins when it is present; otherwise the participation's v_season is used,
    // which may itself be null, so the champion test below checks again.
    std::shared_ptr<SeasonEntity> season;
    if (participation != nullptr)
        season = present(participation->v_reward_season) ? participation->v_reward_season
                                                         : participation->v_season;
    const bool hasChampion = season != nullptr && season->v_winner != nullptr && season->v_winner->id != 0;
    const std::int32_t level = participation != nullptr ? participation->toolbox_level : 0;
    // Name and trophies depend on the same test, so a champion is shown with both or with neither.
    // Without a participation row the best and the level are both 0.
    view->SetData(hasChampion ? season->v_winner->name : std::string(),
                  hasChampion ? std::optional<std::int32_t>(season->max_trophies) : std::nullopt,
                  participation != nullptr ? participation->highest_trophies : 0, level,
                  LeagueRules::SeasonPosition(level), trophies != nullptr ? trophies->trophies : 0);
    Listen(view->OnOpen, &SeasonRewardMediator::OnOpen);
}

void SeasonRewardMediator::OnOpen()
{
    SeasonRewardDialog* view = View.Get();
    // Taps during the countdown are ignored here, whatever state the button is in.
    if (view == nullptr || !view->HasCounted() || _opened) return;
    // Set before the dispatch, so a tap arriving while the signal is being handled cannot claim a
    // second time.
    _opened = true;
    if (GetSeasonRewardSignal) GetSeasonRewardSignal->Dispatch();
    Close();
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<SeasonRewardMediator, SeasonRewardDialog>();
}
