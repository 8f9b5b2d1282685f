/*
 * Shows the lap token toolbox as progress, a countdown, an openable box or nothing, and flies
 * tokens into it. Lock, Unlock and Idle switch the parts, while SetData and UpdateTimer write to
 * the same text, so the caller must pair them with the matching state. AnimateTokens runs a chain
 * of tweens for each token, whose steps check that both widget and token still exist. OnDestroy
 * cancels whatever of that chain is still running.
 */
#include "home/progression/LapTokensToolboxWidget.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "home/progression/FlyingTokens.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/TextAnchor.h"

#include <algorithm>
#include <memory>

namespace vexa::game::home::progression
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Handle;
using vexa::platform::Tweens;
using vexa::platform::Vector3;
}  // namespace

// Copies the unlocked flag but not the tween ids, which belong to the other widget's tokens:
// destroying the copy must not cancel them.
LapTokensToolboxWidget::LapTokensToolboxWidget(const LapTokensToolboxWidget& other)
    : ViewWithParts(other)
    , _isUnlocked(other._isUnlocked)
{
}

float LapTokensToolboxWidget::BarScale(int counter, int max)
{
    // Guards the division. Otherwise 3 of 10 gives 0.3, and a counter above max, such as 12 of 10,
    // stays at a full bar of 1.
    if (max <= 0) return 0.0f;
    return std::clamp(static_cast<float>(counter) / static_cast<float>(max), 0.0f, 1.0f);
}

void LapTokensToolboxWidget::Awake()
{
    Wire(Parts().Btn->OnClick, [this] { OnClick.Invoke(); });
    UpdateLocalization();
    ViewWithParts::Awake();
}

void LapTokensToolboxWidget::OnDestroy()
{
    // A widget destroyed before it got its parts has no spawn point to look at.
    if (HasParts())
        if (GameObject* spawn = Parts().CurrencySpawn.Get())
        {
            Tweens::Cancel(*spawn);
            // Each token carries its own sequence, and the three ids remember only the latest
            // flight, so the tokens are also cancelled one by one through their parent.
            for (std::size_t index = 0; index < spawn->ChildCount(); ++index)
                Tweens::Cancel(*spawn->GetChild(index));
        }
    Tweens::Cancel(_tweenId1);
    Tweens::Cancel(_tweenId2);
    Tweens::Cancel(_tweenId3);
    ViewWithParts::OnDestroy();
}

void LapTokensToolboxWidget::Init(const std::optional<vexa::platform::Sprite>& toolboxIcon)
{
    vexa::platform::Image& icon = *Parts().ImgIcon;
    icon.SetSprite(toolboxIcon);
    icon.SetNativeSize();
}

void LapTokensToolboxWidget::SetData(int counter, int max)
{
    const LapTokensToolboxWidgetParts& parts = Parts();
    parts.TxtProgress->SetText(Translator::Format(FormatUtils::CurrentMaxFormat, counter, max));
    // The bar grows by its x scale, not by a fill amount.
    parts.ImgProgress->GetGameObject().GetTransform().SetLocalScale({BarScale(counter, max), 1.0f, 0.0f});
    // Must follow the progress text: on an unlocked box it replaces the counter with "open".
    UpdateLocalization();
}

void LapTokensToolboxWidget::UpdateTimer(TimeSpan remainingTime)
{
    // Writes over whatever the text holds, even "open", so it is meant for a box locked with
    // showProgress false.
    Parts().TxtProgress->SetText(FormatUtils::StampToHoursMinsSecs(remainingTime));
}

void LapTokensToolboxWidget::PlaceText(bool centred)
{
    vexa::platform::Text& text = *Parts().TxtProgress;
    text.SetAlignment(centred ? vexa::platform::TextAnchor::MiddleCenter
                              : vexa::platform::TextAnchor::MiddleLeft);
    if (vexa::platform::RectTransform* rect = text.GetRectTransform())
        rect->SetAnchoredPositionX(centred ? 0.0f : CountdownX);
}

// With showProgress the bar is visible and the text centred for the counter; without it the timer
// image is on and the text sits at CountdownX for the time. The text itself is left to SetData or
// UpdateTimer.
void LapTokensToolboxWidget::Lock(bool showProgress)
{
    const LapTokensToolboxWidgetParts& parts = Parts();
    _isUnlocked = false;
    // Unlike the free toolbox, a locked box can still be clicked; only Idle turns the button off.
    parts.Btn->SetInteractable(true);
    parts.ImgUnlocked->SetEnabled(false);
    parts.PnlProgress->SetAlpha(showProgress ? 1.0f : 0.0f);
    PlaceText(showProgress);
    parts.ImgTimer->SetEnabled(!showProgress);
}

void LapTokensToolboxWidget::Unlock()
{
    const LapTokensToolboxWidgetParts& parts = Parts();
    _isUnlocked = true;
    parts.Btn->SetInteractable(true);
    parts.ImgUnlocked->SetEnabled(true);
    parts.PnlProgress->SetAlpha(0.0f);
    PlaceText(true);
    parts.ImgTimer->SetEnabled(false);
    // Comes after the flag is set, as it writes "open" only for an unlocked box.
    UpdateLocalization();
}

void LapTokensToolboxWidget::Idle()
{
    const LapTokensToolboxWidgetParts& parts = Parts();
    // Cleared so that a later language change does not bring "open" back into the emptied text.
    _isUnlocked = false;
    parts.Btn->SetInteractable(false);
    parts.ImgUnlocked->SetEnabled(false);
    parts.ImgTimer->SetEnabled(false);
    parts.PnlProgress->SetAlpha(0.0f);
    parts.TxtProgress->SetText({});
}

void LapTokensToolboxWidget::UpdateLocalization()
{
    const LapTokensToolboxWidgetParts& parts = Parts();
    parts.TxtInfo->SetText(Translator::GetTranslation("label_lap_token_box"));
    if (_isUnlocked)
        parts.TxtProgress->SetText(Translator::ToUpper(Translator::GetTranslation("label_open")));
}

int LapTokensToolboxWidget::FlyingTokens() const
{
    // Counts the spawn point's children, so it relies on nothing but tokens being placed under it.
    return static_cast<int>(Parts().CurrencySpawn->ChildCount());
}

// The callback runs once for each token that lands, not once for the whole flight: three tokens
// give three calls, and an amount of 0 or less gives none.
void LapTokensToolboxWidget::AnimateTokens(int amount, std::function<void()> callback)
{
    const LapTokensToolboxWidgetParts& parts = Parts();
    GameObject& spawn = *parts.CurrencySpawn;
    const float z = spawn.GetTransform().Position().z;
    // Read once in world space, so tokens already launched do not follow the target if it moves.
    const Vector3 target = parts.LapTokenPos->GetTransform().Position();
    const int tokens = std::clamp(amount, 0, MaxFlyingTokens);
    for (int index = 0; index < tokens; ++index)
    {
        GameObject* token = GameObject::Instantiate(parts.TokenTemplate->GetGameObject(), &spawn);
        token->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        // Activated only once it sits at the spawn point, so it does not show up at the template's
        // position.
        token->SetActive(true);
        const Handle<vexa::platform::Image> image(token->GetComponent<vexa::platform::Image>());
        // The member function of the same name does not hide the struct here, since a name before
        // the scope operator is looked up among types and namespaces only.
        const Vector3 burst = FlyingTokens::Burst(_rndGenerator, index, BurstRange, z);
        const Handle<GameObject> flying(token);
        vexa::platform::TweenSequence sequence = Tweens::Sequence(token);
        sequence.Append(FlyingTokens::Fade(*token, image, 1.0f, FadeInSeconds))
            .Append(Tweens::MoveLocal(*token, burst, BurstSeconds).SetEase(vexa::platform::Ease::OutExpo))
            .AppendInterval(static_cast<float>(index) * TokenGapSeconds)
            .AppendCallback(WhileAlive(this, [this, flying, image, target, callback] {
                // The token is held by handle because it can be destroyed while the sequence
                // waits.
                GameObject* live = flying.Get();
                if (live == nullptr) return;
                _tweenId1 =
                    Tweens::Move(*live, target, FlySeconds).SetEase(vexa::platform::Ease::InQuint).Id();
                // Moving and scaling run side by side for the same time, so the completion of the
                // scaling alone stands for the landing.
                _tweenId2 =
                    Tweens::Scale(*live, {FlyScale, FlyScale, FlyScale}, FlySeconds)
                        .SetEase(vexa::platform::Ease::InQuint)
                        .SetOnComplete(WhileAlive(
                            this,
                            [this, flying, image, callback] {
                                GameObject* landed = flying.Get();
                                if (landed == nullptr) return;
                                _tweenId3 =
                                    FlyingTokens::Fade(*landed, image, 0.0f, FadeOutSeconds)
                                        .SetOnComplete(WhileAlive(this,
                                                                  [flying, callback] {
                                                                      // The callback comes first, so FlyingTokens still
                                                                      // counts this token while it runs. The handle is
                                                                      // read again afterwards in case the callback
                                                                      // destroyed the token.
                                                                      if (callback) callback();
                                                                      if (GameObject* done = flying.Get())
                                                                          GameObject::Destroy(done);
                                                                  }))
                                        .Id();
                            }))
                        .Id();
            }));
    }
}

}  // namespace vexa::game::home::progression
