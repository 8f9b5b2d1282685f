#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/math/RandomGenerator.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace vexa::game::home::shell
{

// What the matchmaking overlay's builder hands over.
struct MatchmakingOverlayParts
{
    ViewPart<vexa::platform::Image> ImgLoading;
    ViewPart<vexa::platform::Text> TxtInfo;
    ViewPart<vexa::platform::Text> TxtTips;
    ViewPart<vexa::platform::Button> BtnPve;
    ViewPart<vexa::platform::Text> TxtPve;
    ViewPart<vexa::platform::Text> TxtPveTrophies;
    ViewPart<vexa::platform::Button> BtnCancel;
    ViewPart<vexa::platform::Text> TxtCancel;
};

// The wait for an opponent: a pulsing image, an info line, one random tip, a cancel button usable after a
// short lock and, where the configuration allows it, the offer of a race against the computer after a
// configured wait. An overlay made in code without its builder only chooses its tip.
class MatchmakingOverlay : public ViewWithParts<GameView, MatchmakingOverlayParts>
{
public:
    static constexpr float CancelLockSeconds = 1.5f;
    static constexpr float CancelLockAfterPveSeconds = 3.0f;
    static constexpr float PulseScale = 1.25f;
    static constexpr float PulseSeconds = 2.15f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnCancel;
    vexa::platform::UiEvent<> OnPve;

    void SetData(bool optionalPveOption, int pveDelay, int pveTrophies);
    void DisableActionButtons();
    // The tip key chosen for this overlay, from draws of `random`.
    static std::string ChooseTipKey(vexa::platform::RandomGenerator& random);

    vexa::platform::Button* CancelButton() const { return Parts().BtnCancel.Get(); }
    vexa::platform::Button* PveButton() const { return Parts().BtnPve.Get(); }
    const std::string& TipKey() const { return _tipKey; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UnlockCancelAfter(float seconds);

    vexa::platform::RandomGenerator _rnd;
    std::string _tipKey;
    vexa::platform::TweenId _pveTween = 0;
};

}  // namespace vexa::game::home::shell
