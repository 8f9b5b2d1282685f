#include "home/shell/matchmaking/MatchmakingOverlay.h"

#include "framework/localisation/StringUtils.h"
#include "framework/views/ComponentCache.h"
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
namespace
{
template <typename T>
vexa::platform::Handle<T> Part(vexa::platform::GameObject& root, std::string_view name)
{
    return ComponentCache::FindNamed<T>(root, name);
}

void SetLabel(vexa::platform::Button* button, std::string text)
{
    if (button == nullptr) return;
    if (auto* label = button->GetComponentInChildren<vexa::platform::Text>(true))
        label->SetText(std::move(text));
}
}  // namespace

std::string MatchmakingOverlay::ChooseTipKey(vexa::platform::RandomGenerator& random)
{
    // About one tip in ten is a funny one.
    if (random.Range(1, 100) <= 10)
        return std::string(Translator::FunnyTipPrefix) + std::to_string(random.Range(1, 10));
    return std::string(Translator::UsefulTipPrefix) + std::to_string(random.Range(1, 23));
}

void MatchmakingOverlay::Awake()
{
    vexa::platform::GameObject& root = GetGameObject();
    _btnCancel = Part<vexa::platform::Button>(root, "BtnCancel");
    _btnPve = Part<vexa::platform::Button>(root, "BtnPve");
    _imgLoading = Part<vexa::platform::Image>(root, "ImgLoading");
    _txtInfo = Part<vexa::platform::Text>(root, "TxtInfo");
    _txtTips = Part<vexa::platform::Text>(root, "TxtTips");
    _txtPveTrophies = Part<vexa::platform::Text>(root, "TxtPveTrophies");
    const LanguageAsset& texts = Translator::GetTranslation();

    SetLabel(_btnCancel.Get(), Translator::ToUpper(texts.label_cancel));
    if (auto* cancel = _btnCancel.Get()) cancel->SetInteractable(false);
    UnlockCancelAfter(CancelLockSeconds);
    SetLabel(_btnPve.Get(), Translator::ToUpper(texts.label_race_against_bot));
    if (auto* pve = _btnPve.Get()) pve->GetGameObject().SetActive(false);
    if (auto* loading = _imgLoading.Get())
    {
        vexa::platform::GameObject& image = loading->GetGameObject();
        image.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        vexa::platform::Tweens::Scale(image, {PulseScale, PulseScale, PulseScale}, PulseSeconds)
            .SetEase(vexa::platform::Ease::Punch)
            .SetLoopRestart();
    }
    if (auto* info = _txtInfo.Get()) info->SetText(texts.label_matchmaking_info);
    // Each overlay draws its own seed from the run's generator, which the system seeds once per run: the
    // tips vary from one search to the next.
    _rnd.SetSeed(
        vexa::platform::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    _tipKey = ChooseTipKey(_rnd);
    if (auto* tips = _txtTips.Get()) tips->SetText(Translator::GetTranslation(_tipKey));
    if (auto* cancel = _btnCancel.Get())
        _cancelListener = cancel->OnClick.AddListener([this] { OnCancelClicked(); });
    if (auto* pve = _btnPve.Get()) _pveListener = pve->OnClick.AddListener([this] { OnPveClicked(); });
    GameView::Awake();
}

void MatchmakingOverlay::OnDestroy()
{
    vexa::platform::Tweens::Cancel(GetGameObject());
    if (auto* loading = _imgLoading.Get()) vexa::platform::Tweens::Cancel(loading->GetGameObject());
    if (auto* cancel = _btnCancel.Get()) cancel->OnClick.RemoveListener(_cancelListener);
    if (auto* pve = _btnPve.Get()) pve->OnClick.RemoveListener(_pveListener);
    GameView::OnDestroy();
}

void MatchmakingOverlay::UnlockCancelAfter(float seconds)
{
    vexa::platform::Handle<vexa::platform::Button> cancel = _btnCancel;
    vexa::platform::Tweens::DelayedCall(&GetGameObject(), seconds, [cancel] {
        if (auto* button = cancel.Get()) button->SetInteractable(true);
    });
}

void MatchmakingOverlay::SetData(bool optionalPveOption, int pveDelay, int pveTrophies)
{
    if (!optionalPveOption) return;
    vexa::platform::Handle<vexa::platform::Button> pve = _btnPve;
    _pveTween = vexa::platform::Tweens::DelayedCall(&GetGameObject(), static_cast<float>(pveDelay), [pve] {
                    if (auto* button = pve.Get()) button->GetGameObject().SetActive(true);
                }).Id();
    if (auto* trophies = _txtPveTrophies.Get()) trophies->SetText("+/-" + std::to_string(pveTrophies));
}

void MatchmakingOverlay::DisableActionButtons()
{
    // The pending cancel unlock and PvE reveal go; the pulse, tied to its image, goes on.
    vexa::platform::Tweens::Cancel(GetGameObject());
    _pveTween = 0;
    if (auto* cancel = _btnCancel.Get()) cancel->SetInteractable(false);
    UnlockCancelAfter(CancelLockAfterPveSeconds);
    if (auto* pve = _btnPve.Get()) pve->GetGameObject().SetActive(false);
}

}  // namespace vexa::game::home::shell
