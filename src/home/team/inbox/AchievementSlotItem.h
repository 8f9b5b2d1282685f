#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <memory>
#include <optional>

namespace vexa::game
{
class AchievementSlotEntity;
}

namespace vexa::game::home::team
{

struct AchievementSlotItemParts
{
    ViewPart<vexa::platform::Text> TxtName;
    ViewPart<vexa::platform::Text> TxtDescription;
    ViewPart<vexa::platform::Button> BtnCollect;
    ViewPart<vexa::platform::Text> TxtCollect;
    ViewPart<vexa::platform::CanvasGroup> CollectGroup;
    ViewPart<vexa::platform::Image> Lvl1Image;
    ViewPart<vexa::platform::Image> Lvl2Image;
    ViewPart<vexa::platform::Image> Lvl3Image;
    // Holds the picture of a done level; never shown itself.
    ViewPart<vexa::platform::Image> CompleteImage;
    ViewPart<vexa::platform::Text> TxtXpReward;
    ViewPart<vexa::platform::Text> TxtAntimatterReward;
    ViewPart<vexa::platform::Text> TxtAlreadyDone;
    ViewPart<vexa::platform::Text> TxtMaximum;
    // Filled as far as the level's progress.
    ViewPart<vexa::platform::Image> SliderProgress;
    ViewPart<vexa::platform::CanvasGroup> SliderGroup;
    ViewPart<vexa::platform::CanvasGroup> NotFinished;
    ViewPart<vexa::platform::CanvasGroup> Finished;
};

// One achievement slot: its three levels, the current level's rewards and progress, and the collect button
// once that level is fulfilled; a completed achievement shows all levels done.
class AchievementSlotItem : public ViewWithParts<GameView, AchievementSlotItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<>& OnCollect() { return Parts().BtnCollect->OnClick; }

    virtual void SetData(std::shared_ptr<AchievementSlotEntity> slot);
    const std::shared_ptr<AchievementSlotEntity>& AchievementSlot() const { return _slotEntity; }
    float Progress() const { return Parts().SliderProgress->FillAmount(); }

    // The current level's progress: counter / target, 0 for a target not above 0 or a level past the third.
    static float ProgressOf(const AchievementSlotEntity& slot);

protected:
    void Awake() override;

private:
    std::shared_ptr<AchievementSlotEntity> _slotEntity;
    std::array<std::optional<vexa::platform::Sprite>, 3> _levelSprites;
};

}  // namespace vexa::game::home::team
