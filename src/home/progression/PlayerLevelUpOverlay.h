#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <vector>

namespace vexa::game::home::progression
{

// What the player level-up overlay's builder hands over.
struct PlayerLevelUpOverlayParts
{
    ViewPart<vexa::platform::Text> TxtPlayerLevel;
    // Grows in with the level.
    ViewPart<vexa::platform::GameObject> LevelFrame;
    ViewPart<vexa::platform::Image> ImgArrow;
    ViewPart<vexa::platform::Text> StatLabel;
    ViewPart<vexa::platform::Text> StatUpgradeValue;
    ViewPart<vexa::platform::Text> StatValue;
    ViewPart<vexa::platform::Button> BtnOk;
    ViewPart<vexa::platform::Text> TxtBtnOk;
    ViewPart<vexa::platform::Text> TxtLevelUpLabel;
};

// A new player level, full screen: the level grows in, then the car health of the level before counts up
// to the new level's with the gain after a plus sign; the OK button shows at the end.
class PlayerLevelUpOverlay : public ViewWithParts<GameView, PlayerLevelUpOverlayParts>
{
public:
    static constexpr float LevelSeconds = 0.5f;
    static constexpr float LevelOvershoot = 3.0f;
    static constexpr float ArrowStartY = 40.0f;
    static constexpr float ArrowSeconds = 0.3f;
    static constexpr float StatShift = 160.0f;
    static constexpr float StatSeconds = 0.25f;
    static constexpr float CountSeconds = 0.5f;
    static constexpr float PunchShift = 40.0f;
    static constexpr float PunchSeconds = 0.3f;
    static constexpr float EndPauseSeconds = 0.25f;
    static constexpr float DoubleSpeed = 2.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClose;

    void SetData(int level, const std::vector<std::int32_t>& carHpForPlayerLevel);
    // Before the end it hurries the animation; after it, it asks to close.
    void OnClicked();

    bool IsComplete() const { return _isComplete; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RestoreTimeScale();

    vexa::platform::TweenSequence _sequence;
    bool _isComplete = false;
    bool _doubledTimeScale = false;
};

}  // namespace vexa::game::home::progression
