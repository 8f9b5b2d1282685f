#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/device/IAnalytics.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{

// What a tutorial overlay's builder hands over. The hint markers are the children of `Hints`, in order.
struct BaseTutorialOverlayParts
{
    ViewPart<vexa::platform::Image> ImgModal;
    ViewPart<vexa::platform::Image> ImgPose;
    ViewPart<vexa::platform::RectTransform> ContMessage;
    ViewPart<vexa::platform::Text> TxtMessage;
    ViewPart<vexa::platform::Button> BtnOk;
    ViewPart<vexa::platform::Text> TxtOk;
    ViewPart<vexa::platform::GameObject> Hints;
};

// One tutorial step told part by part: a pose, a message bubble with an optional OK button, hint markers
// and a dimmer. Part 0 shows as soon as the overlay starts; OK shrinks the bubble and asks the step for the
// next part, which shows it, completes the step or waits for something the player does underneath.
class BaseTutorialOverlay : public ViewWithParts<GameView, BaseTutorialOverlayParts>
{
public:
    enum class MessageAlignment : std::int32_t
    {
        Top = 0,
        NearlyTop = 1,
        MiddleCenter = 2,
        MiddleTopCenter = 3,
        LeftCenter = 4,
        RightCenter = 5,
        Bottom = 6,
    };
    enum class HintAnimations : std::int32_t
    {
        None = 0,
        MoveY = 1,
        ScaleY = 2,
    };

    // Where a bubble goes: both anchors at `Anchor`, the pivot only where one is given.
    struct Placement
    {
        vexa::platform::Vector2 Anchor;
        std::optional<vexa::platform::Vector2> Pivot;
        vexa::platform::Vector2 Position;
    };
    // None for a value outside the alignments: the bubble stays where it is.
    static std::optional<Placement> PlacementOf(MessageAlignment alignment);
    // The bubble's height for a text of `textHeight`, with or without the OK button.
    static float BubbleHeight(float textHeight, bool withAction);
    // The text's bottom margin inside the bubble.
    static float TextBottom(bool withAction);

    static constexpr float PopInSeconds = 0.4f;
    static constexpr float ShrinkSeconds = 0.1f;
    static constexpr float HintSeconds = 1.0f;
    static constexpr float HintRise = 24.0f;
    static constexpr float HintSquash = 0.925f;
    static constexpr std::string_view TapSound = "sfx_ui_tap";

    using ViewWithParts::ViewWithParts;

    // Raised by a step that has no part left.
    vexa::platform::UiEvent<> OnComplete;

    // The poses shown one after the other; set by the builder.
    void SetPoses(std::vector<vexa::platform::Sprite> poses) { _nextPose = std::move(poses); }
    // Where each part's event goes; handed over by the mediator before part 0 shows.
    void SetAnalytics(std::shared_ptr<vexa::platform::IAnalytics> analytics)
    {
        _analytics = std::move(analytics);
    }

    void ShowText(const std::string& text, MessageAlignment alignment, bool withAction);
    void ShowNextHint(HintAnimations hintAnimation);
    void HideHint();
    void ShowNextEmotion();
    void SetButtonLabel(const std::string& label);
    void ShowDimmer();
    void HideDimmer();
    void HideMessageBubble();
    // Moves to the next part; also where OK leads.
    void Next();

    int PartIndex() const { return _partIndex; }
    int HintIndex() const { return _hintIndex; }
    // The analytics event of a part: the overlay's class name, "_" and the part index.
    std::string PartEventName(int partIndex) const;
    vexa::platform::Button* OkButton() const { return HasParts() ? Parts().BtnOk.Get() : nullptr; }

protected:
    // Shows part `partIndex`, raises OnComplete when the step has no such part, or does nothing while the
    // step waits for something outside.
    virtual void ChooseNextPart(int partIndex) = 0;
    // The concrete overlay's class name, which names its analytics events.
    virtual std::string_view OverlayName() const = 0;

    void Start() override;
    void OnDestroy() override;

private:
    void OnOkClicked();
    std::vector<vexa::platform::RectTransform*> HintMarkers() const;

    std::vector<vexa::platform::Sprite> _nextPose;
    std::shared_ptr<vexa::platform::IAnalytics> _analytics;
    int _emotionIndex = -1;
    int _partIndex = -1;
    int _hintIndex = -1;
};

}  // namespace vexa::game
