/*
 * Serves three overlay types with one class: button presses leave as signals, and incoming signals
 * only rewrite the view. OnRegister fills the view and keeps the ids of its two listeners, which
 * OnRemove needs to take them off again. Which signal a press sends depends on the overlay's
 * concrete type, tested at the moment of the press.
 */
#include "race/view/RaceResultOverlayMediator.h"

#include "data/rows/ServerConfigRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::race::view
{

bool RaceResultOverlayMediator::IsFriendly() const
{
    // A null view also casts to null and so counts as not friendly.
    return dynamic_cast<FriendlyRaceResultOverlay*>(View.Get()) != nullptr;
}

void RaceResultOverlayMediator::Fill()
{
    auto* view = View.Get();
    // OnUserConfig comes here without OnRegister's check, so the view is tested again.
    if (view == nullptr || !AccountModel) return;
    view->SetData(AccountModel->GetElement<RaceRewardEntity>(), AccountModel->GetElement<UserEntity>());
}

void RaceResultOverlayMediator::OnRegister()
{
    auto* view = View.Get();
    if (view == nullptr) return;
    Fill();
    _collectListener = view->OnCollect.AddListener([this] {
        if (!IsFriendly())
        {
            if (CollectRaceRewardSignal) CollectRaceRewardSignal->Dispatch();
            return;
        }
        if (RaceRewardCollectedSignal) RaceRewardCollectedSignal->Dispatch();
        if (OverlayManager) OverlayManager->Close({});
    });
    _rematchListener = view->OnRematch.AddListener([this] {
        // On a winner or loser overlay the press does nothing.
        if (IsFriendly() && RequestRematchSignal) RequestRematchSignal->Dispatch();
    });
}

void RaceResultOverlayMediator::OnRemove()
{
    if (auto* view = View.Get())
    {
        // Both callbacks capture this, so they must be gone from the view before the mediator is.
        view->OnCollect.RemoveListener(_collectListener);
        view->OnRematch.RemoveListener(_rematchListener);
    }
}

void RaceResultOverlayMediator::OnOpponentRematchRequest(bool wants)
{
    if (auto* view = View.Get()) view->SetOpponentWantsRematch(wants);
}

void RaceResultOverlayMediator::OnUserConfig(const std::shared_ptr<UserConfigEntity>&) { Fill(); }

}  // namespace vexa::game::race::view

// The result overlays open in the Race and, for a reward left uncollected, in Home: the Main context, whose
// mediation every context falls back to, mediates them wherever they open.
VEXA_IOC_DECLARE("VEXA.Game.Main.Race.View")
{
    using namespace vexa::game;
    using race::view::RaceResultOverlayMediator;
    declare.Mediates<RaceResultOverlayMediator, race::view::WinnerRaceResultOverlay>()
        .Mediates<RaceResultOverlayMediator, race::view::LoserRaceResultOverlay>()
        .Mediates<RaceResultOverlayMediator, race::view::FriendlyRaceResultOverlay>()
        .Listens<&RaceResultOverlayMediator::OnOpponentRematchRequest, OpponentRematchRequestSignal>()
        .Listens<&RaceResultOverlayMediator::OnUserConfig, UserConfigNotificationSignal>();
}
