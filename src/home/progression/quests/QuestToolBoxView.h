/*
 * Declares the toolbox view and the parts it is built from. The view knows nothing of signals or
 * stored data: it is handed slots through SetData and reports clicks through OnClick. The public
 * steps between SetData and the bar work on the stored slot, so SetData comes first.
 */
#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/BouncyButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/math/RandomGenerator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vexa::game::home::progression
{

// What the quest toolbox's builder hands over.
struct QuestToolBoxViewParts
{
    ViewPart<vexa::platform::Text> DescQuestToolboxSlot;
    ViewPart<vexa::platform::Text> TxtToolBoxName;
    ViewPart<vexa::platform::GameObject> RectBoxIcon;
    ViewPart<vexa::platform::RectTransform> RectProgressBarImage;
    ViewPart<vexa::platform::Text> TxtProgressBar;
    ViewPart<vexa::platform::Image> BtnBackground;
    ViewPart<BouncyButton> BtnCollect;
    ViewPart<vexa::platform::GameObject> AnimationLayer;
    ViewPart<vexa::platform::GameObject> RectQuestPoints;
    // The template is copied for each flying point and is itself never shown.
    ViewPart<vexa::platform::Image> PointTemplate;
    ViewPart<vexa::platform::RectTransform> Hint;
};

// The quest toolbox: quest points towards the box, flying in one by one, and once full the collect button.
class QuestToolBoxView : public ViewWithParts<GameView, QuestToolBoxViewParts>
{
public:
    static constexpr int BurstRange = 150;
    static constexpr float FadeSeconds = 0.1f;
    static constexpr float BurstSeconds = 0.1f;
    // Multiplied by the point's index, so it is the delay between neighbours and not a fixed wait.
    static constexpr float PointGapSeconds = 0.05f;
    static constexpr float FlySeconds = 0.75f;
    static constexpr float TrailGapSeconds = 0.15f;
    static constexpr float HintBounce = 24.0f;
    static constexpr float HintSeconds = 1.0f;

    using ViewWithParts::ViewWithParts;

    // Fires when the collect button is clicked. The view opens nothing itself.
    vexa::platform::UiEvent<> OnClick;

    // Shows a slot; with `retained` the change from it flies in.
    void SetData(std::shared_ptr<ToolboxSlotEntity> slot, const IAssetManager* assets,
                 const std::shared_ptr<ToolboxSlotEntity>& retained);
    void UpdateProgressbar(const ToolboxSlotEntity& slot, const ToolboxSlotEntity* retained);
    // Launches count points and calls callback after each landing.
    void SpawnQuestPoints(int count, std::function<void()> callback);
    void SpawnQuestPointsComplete();
    void SetProgressBarData(std::int32_t start, std::int32_t end);
    void UpdateButton(bool show);
    void ShowHint(bool visible);

    const std::shared_ptr<ToolboxSlotEntity>& Entity() const { return _entity; }
    // Includes points that have landed but are still fading out.
    int FlyingPoints() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    vexa::platform::RandomGenerator _rndGenerator;
    // Points the bar has reached during a flight. 0 means that no count is running, and the next
    // flight takes its start from the earlier slot.
    std::int32_t _currentQuestPoints = 0;
    std::shared_ptr<ToolboxSlotEntity> _entity;
    // Not owned through this pointer: the icon is a child of the icon holder and is destroyed when
    // replaced.
    vexa::platform::GameObject* _boxIcon = nullptr;
    bool _hintShown = false;
};

}  // namespace vexa::game::home::progression
