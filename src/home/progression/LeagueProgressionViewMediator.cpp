/*
 * Connects the league bar to the stored rows, the reward animations and the level-up overlay. On
 * registering, the bar is built at rest from the state the player last saw. Each trophy animation
 * signal then moves it from the remembered league to the stored one, and the bar answers a rise
 * with OnLevelUp, which leads to analytics and the overlay. _oldProgressionEntity carries the last
 * shown league from one signal to the next.
 */
#include "home/progression/LeagueProgressionViewMediator.h"

#include "data/MainSignals.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{
namespace
{
// Prefers the row retained for an animation that has yet to play. The cast gives null when nothing
// is retained or the row is of another type, and the stored row is used then.
template <typename TRow>
std::shared_ptr<TRow> Shown(const IUiAnimationController* animations, UiAnimationTypes type,
                            std::shared_ptr<TRow> stored)
{
    if (animations == nullptr) return stored;
    auto retained = std::dynamic_pointer_cast<TRow>(animations->GetData(type).Retained);
    return retained != nullptr ? retained : stored;
}
}  // namespace

void LeagueProgressionViewMediator::OnRegister()
{
    LeagueProgressionView* view = View.Get();
    if (view == nullptr) return;
    // A pending reward animation still has to play from the last shown state.
    const auto progression = Shown(UiAnimationController.Get(), UiAnimationTypes::Progression,
                                   RowOf<ProgressionEntity>(AccountModel));
    const auto trophies =
        Shown(UiAnimationController.Get(), UiAnimationTypes::Trophies, RowOf<TrophiesEntity>(AccountModel));
    // The next trophy signal starts from here. If league 3 was last shown and the store already
    // holds 4, the bar is built at 3 and the signal plays 3 to 4.
    _oldProgressionEntity = progression;
    Listen(view->OnLevelUp, &LeagueProgressionViewMediator::OnLevelUpTriggered);
    const int league = progression != nullptr ? progression->reward_level : 0;
    const int count = trophies != nullptr ? trophies->trophies : 0;
    // Old and new are the same, so the bar settles at once without an animation or a level-up.
    view->SetData(league, league, count, count, RowOf<GeneralConfigEntity>(GameDataModel),
                  RowOf<SeasonConfigEntity>(GameDataModel));
}

void LeagueProgressionViewMediator::OnUiAnimationSignal(UiAnimationTypes type, std::shared_ptr<Entity> actual,
                                                        std::shared_ptr<Entity> retained)
{
    LeagueProgressionView* view = View.Get();
    // Signals of other types are ignored, a progression one included: a change of league is played
    // together with the trophies.
    if (view == nullptr || type != UiAnimationTypes::Trophies) return;
    const auto now = std::dynamic_pointer_cast<TrophiesEntity>(actual);
    const auto before = std::dynamic_pointer_cast<TrophiesEntity>(retained);
    // Without both counts there is nothing to run between, and without the league no league to run in.
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    if (now == nullptr || before == nullptr || progression == nullptr) return;
    const int league = progression->reward_level;
    // With no remembered row the count runs within the current league.
    const int oldLeague = _oldProgressionEntity != nullptr ? _oldProgressionEntity->reward_level : league;
    view->UpdateView(league, oldLeague, now->trophies, before->trophies);
    // Updated only once a change has been handed to the bar, so a signal that was turned away
    // leaves the starting league as it was.
    _oldProgressionEntity = progression;
}

void LeagueProgressionViewMediator::OnLevelUpTriggered(int rewardLevel)
{
    // Sent before the scene check, so a rise is tracked even where the overlay is not shown.
    if (Analytics) Analytics->CustomEvent(LeagueChangedEvent, {{"league", rewardLevel}});
    vexa::platform::Engine* engine = vexa::platform::Engine::TryCurrent();
    const vexa::platform::Scene* active = engine != nullptr ? engine->Scenes().GetActiveScene() : nullptr;
    // A missing engine, a missing scene or a scene other than Home ends here without an overlay.
    if (active == nullptr || active->BuildIndex() != Scenes::Home || !OverlayManager) return;
    OverlayManager->Show(Scenes::RewardLevelUpOverlay, nullptr, true, std::any{}, nullptr);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::progression;
    declare.Mediates<LeagueProgressionViewMediator, LeagueProgressionView>();
    declare.Listens<&LeagueProgressionViewMediator::OnUiAnimationSignal, UiAnimationSignal>();
}
