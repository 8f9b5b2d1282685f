#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/localisation/DateTime.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/render/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vexa::game::home::progression
{

// What a toolbox slot shows.
enum class ToolboxSlotState : std::int32_t
{
    Empty = 0,
    Locked = 1,
    Unlocking = 2,
    Unlocked = 3,
};

// What a toolbox slot's builder hands over.
struct ToolboxSlotWidgetParts
{
    // The background of an openable box.
    ViewPart<vexa::platform::Image> ImgBgUnlocked;
    // The box picture's group, faded by alpha.
    ViewPart<vexa::platform::CanvasGroup> CntToolboxItem;
    ViewPart<vexa::platform::Image> ImgToolbox;
    ViewPart<vexa::platform::Text> TxtRemainingTime;
    ViewPart<vexa::platform::Image> ImgTimer;
    ViewPart<vexa::platform::Text> TxtLabel;
    ViewPart<vexa::platform::Text> TxtLeague;
    ViewPart<vexa::platform::Text> TxtEmpty;
    // Loops while the box unlocks.
    ViewPart<vexa::platform::Animation> UnlockingAnimation;
    // The bouncing arrow.
    ViewPart<vexa::platform::RectTransform> Hint;
    ViewPart<vexa::platform::GameObject> WhiteFill;
    ViewPart<vexa::platform::GameObject> WhiteLine;
    // On the widget's own object.
    ViewPart<vexa::platform::Button> Btn;
};

// One of the four toolbox slots of the main screen: empty, a locked box with the time its unlock will take,
// a box unlocking with its countdown, or an openable box; a bouncing arrow points the player at the next
// useful slot. The scene gives each widget its index among the slots.
class ToolboxSlotWidget : public ViewWithParts<LocalizedGameView, ToolboxSlotWidgetParts>
{
public:
    static constexpr float HintBounce = 24.0f;
    static constexpr float HintSeconds = 1.0f;
    static constexpr float LockedTimeX = 0.0f;
    static constexpr float UnlockingTimeX = 24.0f;

    ToolboxSlotWidget(ToolboxSlotWidgetParts parts, int slotIndex);
    ToolboxSlotWidget(const ToolboxSlotWidget& other) = default;

    // A click of the slot's button.
    vexa::platform::UiEvent<> OnClick;

    void Empty();
    void Fill(std::shared_ptr<ToolboxSlotEntity> toolbox,
              const std::optional<vexa::platform::Sprite>& toolboxIcon);
    void Lock(TimeSpan unlockingTime);
    void Unlocking();
    void Unlock();
    void SetRemainingTime(TimeSpan remainingTime);
    // The arrow bounces from its resting place; showing it again while it bounces changes nothing.
    void ShowHint();
    void HideHint();
    void UpdateLocalization() override;
    void DeactivateAnimationObjects();

    int SlotIndex() const { return _slotIndex; }
    ToolboxSlotState State() const { return _slotState; }
    bool IsHintShown() const { return Parts().Hint->GetGameObject().ActiveSelf(); }
    vexa::platform::Button& Button() const { return *Parts().Btn; }
    const ToolboxSlotWidgetParts& Elements() const { return Parts(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Back to the clip's first frame, stopped.
    void ResetUnlockingClip();
    void ShowTime(float anchoredX);

    int _slotIndex = 0;
    ToolboxSlotState _slotState = ToolboxSlotState::Empty;
    std::shared_ptr<ToolboxSlotEntity> _toolboxSlot;
    std::optional<float> _hintRestY;
};

}  // namespace vexa::game::home::progression
