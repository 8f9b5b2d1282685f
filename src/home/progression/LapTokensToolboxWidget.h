#pragma once

#include "framework/localisation/DateTime.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/math/RandomGenerator.h"
#include "platform/tween/TweenRecord.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace vexa::game::home::progression
{

// What the lap-token toolbox widget's builder hands over.
struct LapTokensToolboxWidgetParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    // Scaled on x by the tokens collected.
    ViewPart<vexa::platform::Image> ImgProgress;
    ViewPart<vexa::platform::Image> ImgTimer;
    // The ready marker.
    ViewPart<vexa::platform::Image> ImgUnlocked;
    ViewPart<vexa::platform::CanvasGroup> PnlProgress;
    ViewPart<vexa::platform::Text> TxtInfo;
    // The counter, the countdown or "open".
    ViewPart<vexa::platform::Text> TxtProgress;
    // Where flying tokens appear; they are made under it.
    ViewPart<vexa::platform::GameObject> CurrencySpawn;
    // One flying token, kept inactive.
    ViewPart<vexa::platform::Image> TokenTemplate;
    // Where the tokens fly to.
    ViewPart<vexa::platform::GameObject> LapTokenPos;
    // On the widget's own object.
    ViewPart<vexa::platform::Button> Btn;
};

// The lap-token toolbox of the main screen: the tokens collected towards a box, the cool-down after an
// opening, or "open" when the box is full; new tokens fly in from a spawn point.
class LapTokensToolboxWidget : public ViewWithParts<LocalizedGameView, LapTokensToolboxWidgetParts>
{
public:
    static constexpr float CountdownX = 36.0f;
    // However many tokens came, no more fly at once.
    static constexpr int MaxFlyingTokens = 10;
    static constexpr int BurstRange = 150;
    static constexpr float FadeInSeconds = 0.1f;
    static constexpr float BurstSeconds = 0.3f;
    static constexpr float TokenGapSeconds = 0.05f;
    static constexpr float FlySeconds = 0.75f;
    static constexpr float FlyScale = 0.65f;
    static constexpr float FadeOutSeconds = 0.5f;

    using ViewWithParts::ViewWithParts;
    LapTokensToolboxWidget(const LapTokensToolboxWidget& other);

    vexa::platform::UiEvent<> OnClick;

    // The bar's share: the tokens over a box's, clamped to 0 to 1; a box of no tokens draws none.
    static float BarScale(int counter, int max);

    void Init(const std::optional<vexa::platform::Sprite>& toolboxIcon);
    void SetData(int counter, int max);
    void UpdateTimer(TimeSpan remainingTime);
    void Lock(bool showProgress);
    void Unlock();
    // Nothing to show: no lap-token box.
    void Idle();
    void UpdateLocalization() override;
    // Up to MaxFlyingTokens tokens burst out and fly into the box; `callback` runs as each one lands.
    void AnimateTokens(int amount, std::function<void()> callback);

    bool IsUnlocked() const { return _isUnlocked; }
    int FlyingTokens() const;
    vexa::platform::Button& Button() const { return *Parts().Btn; }
    const LapTokensToolboxWidgetParts& Elements() const { return Parts(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceText(bool centred);

    bool _isUnlocked = false;
    vexa::platform::RandomGenerator _rndGenerator;
    vexa::platform::TweenId _tweenId1 = 0;
    vexa::platform::TweenId _tweenId2 = 0;
    vexa::platform::TweenId _tweenId3 = 0;
};

}  // namespace vexa::game::home::progression
