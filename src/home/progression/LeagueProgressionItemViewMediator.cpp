/*
 * Fills a league step from the general and season configs and opens the matching window when it is
 * clicked. A step above the season's highest reward level stands for the season and opens a
 * dialog; the others open the league summary. A flag blocks further clicks until that window has
 * closed.
 */
#include "home/progression/LeagueProgressionItemViewMediator.h"

#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/progression/LeagueRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::progression
{

void LeagueProgressionItemViewMediator::OnRegister()
{
    ItemMediator::OnRegister();
    _isInteractable = true;
    if (LeagueProgressionItemView* view = View.Get())
        Listen(view->OnClick, &LeagueProgressionItemViewMediator::OnClicked);
}

// With a highest level of 10, step 10 is still a league and step 11 is the season. Without a
// season config the limit is 0, so every step above training counts as season.
bool LeagueProgressionItemViewMediator::IsSeason(int league) const
{
    const auto season = RowOf<SeasonConfigEntity>(GameDataModel);
    return league > (season != nullptr ? season->reward_level_max : 0);
}

void LeagueProgressionItemViewMediator::OnViewInitialized()
{
    LeagueProgressionItemView* view = View.Get();
    if (view == nullptr) return;
    const auto general = RowOf<GeneralConfigEntity>(GameDataModel);
    const auto season = RowOf<SeasonConfigEntity>(GameDataModel);
    const int league = view->Item;
    // Missing configs become an empty list and zeros, so the step is still worked out before the
    // data has arrived.
    const LeagueRules::StepValue step = LeagueRules::Step(
        league, general != nullptr ? general->trophy_reward_levels : std::vector<std::int32_t>{},
        season != nullptr ? season->reward_level_max : 0,
        season != nullptr ? season->start_trophy_threshold : 0);
    view->SetData(league, step.Trophies, step.SeasonInfo,
                  AssetManager ? AssetManager->GetLeagueRankSprite(std::to_string(league)) : std::nullopt);
}

void LeagueProgressionItemViewMediator::UpdateLocalization()
{
    if (LeagueProgressionItemView* view = View.Get()) view->UpdateLoca(IsSeason(view->Item));
}

void LeagueProgressionItemViewMediator::OnClicked()
{
    LeagueProgressionItemView* view = View.Get();
    if (view == nullptr || !_isInteractable) return;
    _isInteractable = false;
    // Both windows get this as their close callback. It may run long after the click, when the
    // step is already gone, hence WhileAlive.
    auto again = WhileAlive(this, [this] { _isInteractable = true; });
    if (IsSeason(view->Item))
    {
        if (!DialogManager)
        {
            // No window opens here, so no close callback would ever release the step; it has to be
            // done by hand.
            _isInteractable = true;
            return;
        }
        DialogManager->Show({.SceneId = Scenes::SeasonStartInfoDialog,
                             .Data = false,
                             .OnClosed = [again](const ModalResult&) mutable { again(); },
                             .RenderMode = vexa::platform::RenderMode::ScreenSpaceCamera});
        return;
    }
    if (!OverlayManager)
    {
        _isInteractable = true;
        return;
    }
    OverlayManager->Show(Scenes::LeagueSummaryOverlay, ContextView.Get(), false, std::any{},
                         [again]() mutable { again(); });
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<LeagueProgressionItemViewMediator, LeagueProgressionItemView>();
}
