/*
 * Drives the toolbox opening overlay through a one-way life. Registration mutes the music, blocks
 * the UI animations and schedules the background loop; the opening result then goes to the view,
 * and a failure or the view's close event leads to Close. Close acts once, guarded by _closed.
 * OnRemove repeats the release steps, so a removal that did not pass through Close also gives back
 * the time scale and the animation block.
 */
#include "home/progression/ToolboxRewardsOverlayMediator.h"

#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "home/progression/ProgressionSignals.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::home::progression
{

void ToolboxRewardsOverlayMediator::OnRegister()
{
    ToolboxRewardsOverlay* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnClose, &ToolboxRewardsOverlayMediator::OnCloseTriggered);
    // The id is kept so that OnRemove can cancel a start that is still pending when the overlay
    // goes within the first two seconds.
    _backgroundLoopStart =
        vexa::platform::Tweens::DelayedCall(&view->GetGameObject(), BackgroundLoopDelay,
                                            WhileAlive(this, [this] { StartBackgroundLoop(); }))
            .Id();
    if (SoundManager) SoundManager->SetMusicMuted(true);
    if (UiAnimationController)
    {
        UiAnimationController->BlockAnimationForAllTypes();
        _holdsAnimationBlock = true;
    }
}

void ToolboxRewardsOverlayMediator::OnRemove()
{
    vexa::platform::Tweens::Cancel(_backgroundLoopStart);
    _backgroundLoopStart = 0;
    if (SoundManager)
    {
        // The handle is still empty when the overlay goes before the delayed start, so there may
        // be no loop to fade.
        if (_backgroundLoop && SoundManager->IsPlaying(_backgroundLoop))
            SoundManager->FadeOut(_backgroundLoop, BackgroundFadeSeconds);
        SoundManager->SetMusicMuted(false);
    }
    _backgroundLoop = {};
    if (ToolboxRewardsOverlay* view = View.Get()) view->RestoreTimeScale();
    ReleaseAnimationBlock();
    ScreenMediator::OnRemove();
}

void ToolboxRewardsOverlayMediator::StartBackgroundLoop()
{
    _backgroundLoopStart = 0;
    if (!SoundManager) return;
    vexa::platform::EffectOptions looping;
    looping.Loop = true;
    _backgroundLoop = SoundManager->PlayEffect(BackgroundLoop, looping);
}

void ToolboxRewardsOverlayMediator::OnOpenToolboxRequestComplete(
    std::shared_ptr<ResultOpenToolboxEntity> result)
{
    ToolboxRewardsOverlay* view = View.Get();
    if (view == nullptr || result == nullptr || _closed) return;
    if (_presenting)
    {
        NLog::LogWarning("The opening overlay already presents a toolbox; a second result is ignored.");
        return;
    }
    _presenting = true;
    // The kind is read in its own statement, before the result is moved into the view; without an
    // asset manager the rewards are still presented, with a null toolbox.
    const vexa::platform::GameObject* toolbox =
        AssetManager ? AssetManager->GetToolbox(result->toolbox_type) : nullptr;
    view->PresentRewards(std::move(result), toolbox);
}

void ToolboxRewardsOverlayMediator::OnOpenToolboxRequestFailed()
{
    // Contents being presented are not taken away.
    if (_presenting) return;
    Close();
}

void ToolboxRewardsOverlayMediator::OnCloseTriggered() { Close(); }

void ToolboxRewardsOverlayMediator::Close()
{
    if (_closed) return;
    // Set before the manager is called, so a close event raised while the overlay shuts down
    // returns at the check above.
    _closed = true;
    if (ToolboxRewardsOverlay* view = View.Get()) view->RestoreTimeScale();
    if (OverlayManager) OverlayManager->Close(ModalResult{});
    ReleaseAnimationBlock();
}

void ToolboxRewardsOverlayMediator::ReleaseAnimationBlock()
{
    if (!_holdsAnimationBlock) return;
    // Cleared first, so Close followed by OnRemove unblocks the animations once for the one block
    // taken in OnRegister.
    _holdsAnimationBlock = false;
    if (UiAnimationController) UiAnimationController->UnblockAnimationForAllTypes();
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home;
    using namespace vexa::game::home::progression;
    declare.Mediates<ToolboxRewardsOverlayMediator, ToolboxRewardsOverlay>();
    declare.Listens<&ToolboxRewardsOverlayMediator::OnOpenToolboxRequestComplete,
                    shell::OpenToolboxRequestCompleteSignal>();
    declare.Listens<&ToolboxRewardsOverlayMediator::OnOpenToolboxRequestFailed,
                    OpenToolboxRequestFailedSignal>();
}
