#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/BouncyButton.h"
#include "framework/widgets/SelectableImage.h"
#include "home/progression/challenges/ChallengeRewardInProgressItemView.h"
#include "home/progression/challenges/ChallengeWinItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <vector>

namespace vexa::game::home::progression
{

// What the running challenge's builder hands over.
struct ActiveChallengeItemViewParts
{
    ViewPart<vexa::platform::Text> TxtChallengeType;
    ViewPart<vexa::platform::Text> TxtTimer;
    ViewPart<vexa::platform::Text> TxtLabelWin;
    ViewPart<vexa::platform::Text> TxtLabelLosses;
    ViewPart<vexa::platform::CanvasGroup> RewardInProgressCanvasGrp;
    ViewPart<ChallengeRewardInProgressItemView> RewardInProgressItem;
    ViewPart<vexa::platform::CanvasGroup> RewardFinishedCanvasGrp;
    ViewPart<vexa::platform::GameObject> LossPnl;
    ViewPart<SelectableImage> LossMarker;
    ViewPart<vexa::platform::GameObject> WinItemContainer;
    ViewPart<ChallengeWinItem> WinItem;
    ViewPart<BouncyButton> Collect;
};

// The running challenge: its name, its end countdown, a marker per allowed loss, a step per possible win,
// and the rewards in progress or, once finished, the collect button.
class ActiveChallengeItemView
    : public ViewWithParts<ItemView<std::shared_ptr<ChallengeSlotEntity>>, ActiveChallengeItemViewParts>
{
public:
    static constexpr float MarkerGap = 70.0f;
    static constexpr float StepGap = 110.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnCollect;
    vexa::platform::UiEvent<> OnTimeEnded;

    // Builds the markers and steps of this run.
    void SetData(const std::shared_ptr<ChallengeSlotEntity>& slot, const IAssetManager* assets);
    // A row of this run once it is built; any other changes nothing.
    void UpdateData(const std::shared_ptr<ChallengeSlotEntity>& slot, const IAssetManager* assets);
    void UpdateLocalization();
    void CleanUp();

    bool IsBuilt() const { return _built; }
    bool TimerActive() const { return _timerActive; }
    std::vector<SelectableImage*> Losses() const;
    std::vector<ChallengeWinItem*> WinItems() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<vexa::platform::Handle<SelectableImage>> _losses;
    std::vector<vexa::platform::Handle<ChallengeWinItem>> _winItems;
    bool _timerActive = false;
    bool _built = false;
};

}  // namespace vexa::game::home::progression
