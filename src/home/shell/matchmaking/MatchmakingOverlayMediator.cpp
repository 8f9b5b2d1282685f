/*
 * Connects the overlay to sound, screen sleep, configuration and the matchmaking signals.
 * Registration starts the looping sound, saves the sleep timeout and passes the PvE settings to
 * the view; removal undoes the first two. In between, the view's two events become signals for the
 * commands.
 */
#include "home/shell/matchmaking/MatchmakingOverlayMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeConstants.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

// The list is indexed by reward level: with {false, true} and a positive delay, level 1 gets the
// offer, while levels 0, 2 and -1 do not.
bool MatchmakingOverlayMediator::OptionalPveOption(int delay, const std::vector<bool>& activeForRewardLevel,
                                                   int rewardLevel)
{
    if (delay <= 0) return false;
    // The negative test must come first, as the cast would turn -1 into a huge index.
    if (rewardLevel < 0 || static_cast<std::size_t>(rewardLevel) >= activeForRewardLevel.size()) return false;
    return activeForRewardLevel[static_cast<std::size_t>(rewardLevel)];
}

void MatchmakingOverlayMediator::OnRegister()
{
    MatchmakingOverlay* view = View.Get();
    if (view == nullptr) return;
    if (SoundManager)
    {
        vexa::platform::EffectOptions looping;
        looping.Loop = true;
        _audioSource = SoundManager->PlayEffect(HomeConstants::LookingForOpponentSound, looping);
    }
    if (Device)
    {
        // Saved before the overwrite so that OnRemove can restore it.
        _previousSleepTimeout = Device->ScreenSleepTimeout;
        Device->ScreenSleepTimeout = vexa::platform::DeviceInfo::NeverSleep;
    }
    auto config = RowOf<RaceConfigEntity>(GameDataModel);
    auto progression = RowOf<ProgressionEntity>(AccountModel);
    if (config != nullptr)
    {
        // Without a progression row the level is unknown, and no offer is made.
        const bool pve =
            progression != nullptr &&
            OptionalPveOption(config->optional_pve_delay, config->optional_pve_active_for_reward_level,
                              progression->reward_level);
        view->SetData(pve, config->optional_pve_delay, config->pve_trophies);
    }
    Listen(view->OnCancel, [this] {
        if (RaceButtonInteractableSignal) RaceButtonInteractableSignal->Dispatch(true);
        if (CancelMatchmakingSignal) CancelMatchmakingSignal->Dispatch();
    });
    Listen(view->OnPve, [this] {
        // The buttons are locked before the request goes out, so a second click cannot send
        // another.
        if (auto* overlay = View.Get()) overlay->DisableActionButtons();
        if (StartPveMatchmakingSignal) StartPveMatchmakingSignal->Dispatch();
    });
}

void MatchmakingOverlayMediator::OnRemove()
{
    // The loop would not end by itself, so it is faded out here; the handle is then cleared.
    if (SoundManager && _audioSource && SoundManager->IsPlaying(_audioSource))
        SoundManager->FadeOut(_audioSource, SoundFadeSeconds);
    _audioSource = {};
    if (Device) Device->ScreenSleepTimeout = _previousSleepTimeout;
    ScreenMediator::OnRemove();
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    declare.Mediates<MatchmakingOverlayMediator, MatchmakingOverlay>();
}
