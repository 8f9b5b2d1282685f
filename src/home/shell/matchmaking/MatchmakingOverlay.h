#pragma once

#include "framework/views/GameView.h"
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

// The wait for an opponent: a pulsing image, an info line, one random tip, a cancel button usable after a
// short lock and, where the configuration allows it, the offer of a race against the computer after a
// configured wait. Parts by name: "BtnCancel" and "BtnPve" (each with its label in a child "Text"),
// "ImgLoading", "TxtInfo", "TxtTips" and "TxtPveTrophies".
class MatchmakingOverlay : public GameView
{
public:
    static constexpr float CancelLockSeconds = 1.5f;
    static constexpr float CancelLockAfterPveSeconds = 3.0f;
    static constexpr float PulseScale = 1.25f;
    static constexpr float PulseSeconds = 2.15f;

    vexa::platform::UiEvent<> OnCancel;
    vexa::platform::UiEvent<> OnPve;

    void SetData(bool optionalPveOption, int pveDelay, int pveTrophies);
    void DisableActionButtons();
    // The tip key chosen for this overlay, from draws of `random`.
    static std::string ChooseTipKey(vexa::platform::RandomGenerator& random);

    vexa::platform::Button* CancelButton() const { return _btnCancel.Get(); }
    vexa::platform::Button* PveButton() const { return _btnPve.Get(); }
    const std::string& TipKey() const { return _tipKey; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCancelClicked() { OnCancel.Invoke(); }
    void OnPveClicked() { OnPve.Invoke(); }
    void UnlockCancelAfter(float seconds);

    vexa::platform::Handle<vexa::platform::Button> _btnCancel;
    vexa::platform::Handle<vexa::platform::Button> _btnPve;
    vexa::platform::Handle<vexa::platform::Image> _imgLoading;
    vexa::platform::Handle<vexa::platform::Text> _txtInfo;
    vexa::platform::Handle<vexa::platform::Text> _txtTips;
    vexa::platform::Handle<vexa::platform::Text> _txtPveTrophies;
    vexa::platform::RandomGenerator _rnd;
    std::string _tipKey;
    vexa::platform::TweenId _pveTween = 0;
    vexa::platform::UiListenerId _cancelListener = 0;
    vexa::platform::UiListenerId _pveListener = 0;
};

}  // namespace vexa::game::home::shell
