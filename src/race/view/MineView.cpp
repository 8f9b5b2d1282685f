#include "race/view/MineView.h"

#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{

void MineView::DoCustomLaunch()
{
    PlayOn(MainAudio(), "sfx_powerups_mine_active_loop", {.Loop = true, .Delay = ActiveLoopDelay});
    // The landing replaces a delayed particle start the launch may just have scheduled.
    vexa::platform::Tweens::Cancel(GetGameObject());
    vexa::platform::Tweens::DelayedCall(&GetGameObject(), LandingAnimationDelay, WhileAlive(this, [this] {
        if (auto* landing = Parts().LandingAnimation.Get()) landing->Play();
    }));
}

void MineView::DoCustomReset()
{
    // Back to the first frame, ready for the next landing.
    auto* landing = Parts().LandingAnimation.Get();
    if (landing == nullptr) return;
    landing->Rewind();
    landing->Play();
    landing->Sample();
    landing->Stop();
}

}  // namespace vexa::game::race::view
