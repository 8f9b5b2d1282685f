#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/localisation/DateTime.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

namespace vexa::game::home::progression
{

// What the free power-up widget's builder hands over.
struct RewardedVideoWidgetParts
{
    ViewPart<vexa::platform::Text> TxtLabel;
    ViewPart<vexa::platform::Button> BtnShowVideo;
    // The progress fill, scaled on x.
    ViewPart<vexa::platform::RectTransform> RectProgressValue;
    // The counter or the countdown.
    ViewPart<vexa::platform::Text> TxtLockTimer;
    ViewPart<vexa::platform::Text> TxtLocked;
    ViewPart<vexa::platform::Image> ImgTimer;
    ViewPart<vexa::platform::Image> ImgUnlocked;
    ViewPart<vexa::platform::Image> ImgGuranteedRarity;
    ViewPart<vexa::platform::Image> ImgSpeechBubble;
    ViewPart<vexa::platform::Image> ImgSpeechBubblePeak;
    ViewPart<vexa::platform::Text> TxtSpeechBubbleText;
    ViewPart<vexa::platform::CanvasGroup> TxtSpeechBubbleGroup;
};

// The free power-up of the main screen: a rewarded video for a reward the server grants. It shows the
// videos watched of the series, the wait until the next one, or the daily limit, and a speech bubble naming
// the rarity the next reward guarantees.
class RewardedVideoWidget : public ViewWithParts<LocalizedGameView, RewardedVideoWidgetParts>
{
public:
    static constexpr float CounterWidth = 300.0f;
    static constexpr float CounterX = 0.0f;
    static constexpr float TimerWidth = 100.0f;
    static constexpr float TimerX = 12.0f;
    static constexpr float BubbleSeconds = 4.0f;
    static constexpr float BubbleFadeSeconds = 0.5f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClick;

    // Remembers the row and fills the progress by the series' count; a series of no videos draws none.
    void SetData(std::shared_ptr<AdSaleEntity> row);
    // Ready: the counter over the series' amount.
    void Enable();
    void Disable(const std::string& disableText);
    void ShowTimer();
    // Minutes and seconds of the time left; the hours are not shown.
    void UpdateTimer(TimeSpan remaining);
    void GuaranteedRarity(const std::string& rarity);
    void UpdateLocalization() override;

    vexa::platform::Button& Button() const { return *Parts().BtnShowVideo; }
    const RewardedVideoWidgetParts& Elements() const { return Parts(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceCounter(vexa::platform::TextAnchor alignment, float width, float x);

    std::shared_ptr<AdSaleEntity> _entity;
};

}  // namespace vexa::game::home::progression
