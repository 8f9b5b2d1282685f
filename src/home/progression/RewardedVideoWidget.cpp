/*
 * Draws the free power-up widget in the state its caller picks. Enable, ShowTimer and Disable each
 * set the button, the icons and the counter text together, and the caller is expected to pass the
 * row to SetData before Enable. One text serves as both video counter and countdown, so
 * PlaceCounter moves it between two layouts. The speech bubble runs apart from these states, on
 * tweens bound to its own object.
 */
#include "home/progression/RewardedVideoWidget.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>

namespace vexa::game::home::progression
{

void RewardedVideoWidget::Awake()
{
    Wire(Parts().BtnShowVideo->OnClick, [this] { OnClick.Invoke(); });
    UpdateLocalization();
    ViewWithParts::Awake();
}

void RewardedVideoWidget::OnDestroy()
{
    // The view can be destroyed before its parts were handed over. The bubble's delay and fade are
    // bound to the bubble's object, so they are cancelled there and not on the widget.
    if (HasParts())
        if (auto* bubble = Parts().TxtSpeechBubbleGroup.Get())
            vexa::platform::Tweens::Cancel(bubble->GetGameObject());
    ViewWithParts::OnDestroy();
}

void RewardedVideoWidget::SetData(std::shared_ptr<AdSaleEntity> row)
{
    _entity = std::move(row);
    // The fill is the share of videos watched: 2 of 5 scales it to 0.4. Testing the amount first
    // avoids a division by zero.
    const float progress = _entity != nullptr && _entity->amount > 0
                               ? static_cast<float>(_entity->counter) / static_cast<float>(_entity->amount)
                               : 0.0f;
    Parts().RectProgressValue->GetTransform().SetLocalScale({progress, 1.0f, 1.0f});
}

// Centres the text over 300 units for the counter, or aligns it left in 100 units at x 12 for the
// countdown. Width and position are skipped if the text has no rect.
void RewardedVideoWidget::PlaceCounter(vexa::platform::TextAnchor alignment, float width, float x)
{
    vexa::platform::Text& counter = *Parts().TxtLockTimer;
    counter.SetAlignment(alignment);
    if (vexa::platform::RectTransform* rect = counter.GetRectTransform())
    {
        rect->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Horizontal, width);
        rect->SetAnchoredPositionX(x);
    }
}

void RewardedVideoWidget::Enable()
{
    const RewardedVideoWidgetParts& parts = Parts();
    parts.BtnShowVideo->SetInteractable(true);
    parts.ImgTimer->SetEnabled(false);
    parts.ImgUnlocked->SetEnabled(true);
    parts.TxtLockTimer->SetEnabled(true);
    // Shows for example "2/5". Without a row the text keeps what it had.
    if (_entity != nullptr)
        parts.TxtLockTimer->SetText(std::to_string(_entity->counter) + "/" + std::to_string(_entity->amount));
    PlaceCounter(vexa::platform::TextAnchor::MiddleCenter, CounterWidth, CounterX);
    UpdateLocalization();
}

// Switches to the countdown's look without writing a time; the digits come from UpdateTimer.
void RewardedVideoWidget::ShowTimer()
{
    const RewardedVideoWidgetParts& parts = Parts();
    parts.BtnShowVideo->SetInteractable(false);
    parts.ImgTimer->SetEnabled(true);
    parts.ImgUnlocked->SetEnabled(false);
    parts.TxtLockTimer->SetEnabled(true);
    PlaceCounter(vexa::platform::TextAnchor::MiddleLeft, TimerWidth, TimerX);
}

// Turns off the tap, both icons and the counter. An empty text hides the lock label too, which is
// how the mediator starts an active row before its state is known.
void RewardedVideoWidget::Disable(const std::string& disableText)
{
    const RewardedVideoWidgetParts& parts = Parts();
    parts.BtnShowVideo->SetInteractable(false);
    parts.ImgTimer->SetEnabled(false);
    parts.ImgUnlocked->SetEnabled(false);
    parts.TxtLockTimer->SetEnabled(false);
    if (disableText.empty())
    {
        parts.TxtLocked->SetEnabled(false);
        return;
    }
    PlaceCounter(vexa::platform::TextAnchor::MiddleCenter, CounterWidth, CounterX);
    parts.TxtLocked->SetEnabled(true);
    parts.TxtLocked->SetText(disableText);
}

void RewardedVideoWidget::UpdateTimer(TimeSpan remaining)
{
    // Both numbers are padded to two digits, so 65 seconds left give "01" and "05".
    Parts().TxtLockTimer->SetText(Translator::Format(FormatUtils::MinutesSecondsFormat,
                                                     fmt::format("{:02}", remaining.Minutes()),
                                                     fmt::format("{:02}", remaining.Seconds())));
}

// Hides the bubble for "common", and colours, fills and shows it for "rare" and "epic". Any other
// value returns before anything is changed.
void RewardedVideoWidget::GuaranteedRarity(const std::string& rarity)
{
    const RewardedVideoWidgetParts& parts = Parts();
    vexa::platform::CanvasGroup& bubble = *parts.TxtSpeechBubbleGroup;
    if (rarity == "common")
    {
        // Without this, a fade still running from an earlier row would go on writing the alpha set
        // below.
        vexa::platform::Tweens::Cancel(bubble.GetGameObject());
        parts.ImgGuranteedRarity->SetColor(ColorConstants::Clear);
        bubble.SetAlpha(0.0f);
        return;
    }
    if (rarity != "rare" && rarity != "epic") return;
    const bool rare = rarity == "rare";
    parts.ImgGuranteedRarity->SetColor(rare ? ColorConstants::IconRarityRare
                                            : ColorConstants::IconRarityEpic);
    parts.ImgSpeechBubble->SetColor(rare ? ColorConstants::RarityRare : ColorConstants::RarityEpic);
    parts.ImgSpeechBubblePeak->SetColor(rare ? ColorConstants::RarityRare : ColorConstants::RarityEpic);
    parts.TxtSpeechBubbleText->SetText(
        Translator::Format(Translator::GetTranslation("label_guaranteed_rarity"),
                           Translator::GetTranslation(std::string(Translator::LabelRarityPrefix) + rarity)));
    // A newer row's bubble starts its own four seconds.
    vexa::platform::Tweens::Cancel(bubble.GetGameObject());
    bubble.SetAlpha(1.0f);
    // The delay and the fade outlast this call, so they hold a handle and look the group up each
    // time; once the group is gone the lookup gives null and they do nothing.
    vexa::platform::Handle<vexa::platform::CanvasGroup> group(&bubble);
    // The bubble stays full for 4 seconds and then fades for 0.5, so it is gone after 4.5. Both
    // tweens are bound to the bubble's object, which lets one Cancel stop whichever is running.
    vexa::platform::Tweens::DelayedCall(&bubble.GetGameObject(), BubbleSeconds, [group] {
        vexa::platform::CanvasGroup* live = group.Get();
        if (live == nullptr) return;
        vexa::platform::Tweens::Value(
            &live->GetGameObject(), [group] { return group ? group->Alpha() : 0.0f; },
            [group](float alpha) {
                if (auto* target = group.Get()) target->SetAlpha(alpha);
            },
            0.0f, BubbleFadeSeconds);
    });
}

void RewardedVideoWidget::UpdateLocalization()
{
    Parts().TxtLabel->SetText(Translator::GetTranslation("label_free_powerup"));
}

}  // namespace vexa::game::home::progression
