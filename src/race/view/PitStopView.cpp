/*
 * Shows the pit-stop toggle and blinks its off icons. A player's change raises OnPitStopToggled
 * and swaps the icons; SetPitStopToggle swaps them without the event. The blink is a chain of
 * tweens and a delayed call owned by this object, which starts itself again until StopBlinking or
 * destruction cancels it.
 */
#include "race/view/PitStopView.h"

#include "framework/views/ColorConstants.h"
#include "framework/views/OwnerLife.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::Color;
using vexa::platform::Tweens;
}  // namespace

void PitStopView::Awake()
{
    if (HasParts())
        Wire(Parts().TglPitStop->OnValueChanged, [this](bool on) {
            OnPitStopToggled.Invoke(on);
            ShowIcons(on);
        });
    GameView::Awake();
}

void PitStopView::OnDestroy()
{
    Tweens::Cancel(GetGameObject());
    ViewWithParts::OnDestroy();
}

void PitStopView::ShowIcons(bool on)
{
    const PitStopViewParts& parts = Parts();
    parts.ImgIconOn->SetEnabled(on);
    parts.ImgIconOff->SetEnabled(!on);
    parts.ImgIconOffWrench->SetEnabled(!on);
}

void PitStopView::SetPitStopToggle(bool on)
{
    // The server's flag is shown, not sent back.
    Parts().TglPitStop->SetIsOnWithoutNotify(on);
    ShowIcons(on);
}

void PitStopView::EnablePitStopToggle(bool enable)
{
    Parts().TglPitStop->SetInteractable(enable);
    // The whole object goes inactive, so the toggle vanishes rather than just refusing input.
    GetGameObject().SetActive(enable);
}

void PitStopView::BlinkIcon()
{
    // One cycle at a time: a blink asked for while one runs starts over.
    Tweens::Cancel(GetGameObject());
    const PitStopViewParts& parts = Parts();
    // The setters run on later frames, so they hold handles and check them at each step instead of
    // keeping raw pointers.
    const vexa::platform::Handle<vexa::platform::Toggle> toggle(parts.TglPitStop.Get());
    const vexa::platform::Handle<vexa::platform::Image> off(parts.ImgIconOff.Get());
    const vexa::platform::Handle<vexa::platform::Image> wrench(parts.ImgIconOffWrench.Get());
    // While the toggle is on each step keeps its icon in the plain colour.
    const auto tint = [toggle](const vexa::platform::Handle<vexa::platform::Image>& icon) {
        return [toggle, icon](Color color) {
            if (auto* image = icon.Get())
                image->SetColor(toggle && toggle->IsOn() ? ColorConstants::PowerUpIcons : color);
        };
    };
    Tweens::Value(&GetGameObject(), ColorConstants::White, ColorConstants::PerformanceRed, BlinkStepSeconds,
                  tint(off))
        .SetEase(vexa::platform::Ease::InOutCubic)
        .SetLoopPingPong(1);
    // The wrench runs opposite to the icon above, red while that one is white. Both take equally
    // long, so one completion is enough to start the pause of BlinkPauseSeconds before the next
    // cycle.
    Tweens::Value(&GetGameObject(), ColorConstants::PerformanceRed, ColorConstants::White, BlinkStepSeconds,
                  tint(wrench))
        .SetEase(vexa::platform::Ease::InOutCubic)
        .SetLoopPingPong(1)
        .SetOnComplete(WhileAlive(this, [this] {
            Tweens::DelayedCall(&GetGameObject(), BlinkPauseSeconds,
                                WhileAlive(this, [this] { BlinkIcon(); }));
        }));
}

void PitStopView::StopBlinking()
{
    // Also ends a pause in progress, which would otherwise lead to a new cycle.
    Tweens::Cancel(GetGameObject());
    const PitStopViewParts& parts = Parts();
    // A cancelled tween may stop at a mixed tint, so both icons get their resting colours back.
    parts.ImgIconOff->SetColor(ColorConstants::White);
    parts.ImgIconOffWrench->SetColor(ColorConstants::PowerUpIcons);
}

}  // namespace vexa::game::race::view
