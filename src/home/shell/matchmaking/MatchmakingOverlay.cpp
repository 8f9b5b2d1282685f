/*
 * Runs the waiting screen on tweens: the image pulse, the cancel lock and the delayed PvE offer.
 * Awake sets the starting state, SetData may arm the offer, and DisableActionButtons resets both
 * buttons once the offer is taken. The two delayed calls belong to the overlay's own object and
 * the pulse to the image's, so each group is cancelled separately. Clicks leave through OnCancel
 * and OnPve.
 */
#include "home/shell/matchmaking/MatchmakingOverlay.h"

#include "framework/localisation/StringUtils.h"
#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <cctype>
#include <limits>

namespace vexa::game::home::shell
{

// The first draw picks the group and the second the number within it, so a generator with the same
// seed gives the same key. The upper bounds must match the tips that have translations.
std::string MatchmakingOverlay::ChooseTipKey(vexa::platform::RandomGenerator& random)
{
    // About one tip in ten is a funny one.
    if (random.Range(1, 100) <= 10)
        return std::string(Translator::FunnyTipPrefix) + std::to_string(random.Range(1, 10));
    return std::string(Translator::UsefulTipPrefix) + std::to_string(random.Range(1, 23));
}

void MatchmakingOverlay::Awake()
{
    // Each overlay draws its own seed from the run's generator, which the system seeds once per run: the
    // tips vary from one search to the next.
    _rnd.SetSeed(
        vexa::platform::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // Chosen outside the parts check, so TipKey also works for an overlay without parts.
    _tipKey = ChooseTipKey(_rnd);
    if (HasParts())
    {
        const MatchmakingOverlayParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtCancel->SetText(Translator::ToUpper(texts.label_cancel));
        parts.BtnCancel->SetInteractable(false);
        UnlockCancelAfter(CancelLockSeconds);
        parts.TxtPve->SetText(Translator::ToUpper(texts.label_race_against_bot));
        // Stays hidden unless SetData arms the reveal.
        parts.BtnPve->GetGameObject().SetActive(false);
        vexa::platform::GameObject& loading = parts.ImgLoading->GetGameObject();
        loading.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        vexa::platform::Tweens::Scale(loading, {PulseScale, PulseScale, PulseScale}, PulseSeconds)
            .SetEase(vexa::platform::Ease::Punch)
            .SetLoopRestart();
        parts.TxtInfo->SetText(texts.label_matchmaking_info);
        parts.TxtTips->SetText(Translator::GetTranslation(_tipKey));
        Wire(parts.BtnCancel->OnClick, [this] { OnCancel.Invoke(); });
        Wire(parts.BtnPve->OnClick, [this] { OnPve.Invoke(); });
    }
    GameView::Awake();
}

void MatchmakingOverlay::OnDestroy()
{
    // Cancelling on the overlay does not reach the pulse, which loops on the image's object and
    // needs its own cancel.
    vexa::platform::Tweens::Cancel(GetGameObject());
    if (HasParts())
        if (auto* loading = Parts().ImgLoading.Get())
            vexa::platform::Tweens::Cancel(loading->GetGameObject());
    ViewWithParts::OnDestroy();
}

void MatchmakingOverlay::UnlockCancelAfter(float seconds)
{
    // The callback holds a handle rather than a raw pointer, because the button may be gone when
    // the delay ends.
    vexa::platform::Handle<vexa::platform::Button> cancel = Parts().BtnCancel.Get();
    vexa::platform::Tweens::DelayedCall(&GetGameObject(), seconds, [cancel] {
        if (auto* button = cancel.Get()) button->SetInteractable(true);
    });
}

// The delay is in seconds from this call, not from Awake. Without the option nothing is scheduled
// and the PvE button stays hidden; with 20 trophies the label reads "+/-20".
void MatchmakingOverlay::SetData(bool optionalPveOption, int pveDelay, int pveTrophies)
{
    if (!optionalPveOption || !HasParts()) return;
    const MatchmakingOverlayParts& parts = Parts();
    vexa::platform::Handle<vexa::platform::Button> pve = parts.BtnPve.Get();
    _pveTween = vexa::platform::Tweens::DelayedCall(&GetGameObject(), static_cast<float>(pveDelay), [pve] {
                    if (auto* button = pve.Get()) button->GetGameObject().SetActive(true);
                }).Id();
    parts.TxtPveTrophies->SetText("+/-" + std::to_string(pveTrophies));
}

// Needs the parts. The cancel must come before UnlockCancelAfter: in the other order it would drop
// the new unlock too and leave the cancel button locked.
void MatchmakingOverlay::DisableActionButtons()
{
    // The pending cancel unlock and PvE reveal go; the pulse, tied to its image, goes on.
    vexa::platform::Tweens::Cancel(GetGameObject());
    _pveTween = 0;
    const MatchmakingOverlayParts& parts = Parts();
    parts.BtnCancel->SetInteractable(false);
    UnlockCancelAfter(CancelLockAfterPveSeconds);
    parts.BtnPve->GetGameObject().SetActive(false);
}

}  // namespace vexa::game::home::shell
