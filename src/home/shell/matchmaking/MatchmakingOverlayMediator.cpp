#include "home/shell/matchmaking/MatchmakingOverlayMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "home/shell/HomeConstants.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

bool MatchmakingOverlayMediator::OptionalPveOption(int delay, const std::vector<bool>& activeForRewardLevel,
                                                   int rewardLevel)
{
    if (delay <= 0) return false;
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
        _previousSleepTimeout = Device->ScreenSleepTimeout;
        Device->ScreenSleepTimeout = vexa::platform::DeviceInfo::NeverSleep;
    }
    auto config = GameDataModel ? GameDataModel->GetElement<RaceConfigEntity>() : nullptr;
    auto progression = AccountModel ? AccountModel->GetElement<ProgressionEntity>() : nullptr;
    if (config != nullptr)
    {
        const bool pve =
            progression != nullptr &&
            OptionalPveOption(config->optional_pve_delay, config->optional_pve_active_for_reward_level,
                              progression->reward_level);
        view->SetData(pve, config->optional_pve_delay, config->pve_trophies);
    }
    _cancelListener = view->OnCancel.AddListener([this] {
        if (RaceButtonInteractableSignal) RaceButtonInteractableSignal->Dispatch(true);
        if (CancelMatchmakingSignal) CancelMatchmakingSignal->Dispatch();
    });
    _pveListener = view->OnPve.AddListener([this] {
        if (auto* overlay = View.Get()) overlay->DisableActionButtons();
        if (StartPveMatchmakingSignal) StartPveMatchmakingSignal->Dispatch();
    });
}

void MatchmakingOverlayMediator::OnRemove()
{
    if (MatchmakingOverlay* view = View.Get())
    {
        view->OnCancel.RemoveListener(_cancelListener);
        view->OnPve.RemoveListener(_pveListener);
    }
    if (SoundManager && _audioSource && SoundManager->IsPlaying(_audioSource))
        SoundManager->FadeOut(_audioSource, SoundFadeSeconds);
    _audioSource = {};
    if (Device) Device->ScreenSleepTimeout = _previousSleepTimeout;
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    declare.Mediates<MatchmakingOverlayMediator, MatchmakingOverlay>();
}
