/*
 * Declares the view of one win step, which keeps its win number and a handle to its reward icon
 * between updates of the run.
 */
#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/progression/challenges/ChallengeRewardIconItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::progression
{

// What a win step's builder hands over.
struct ChallengeWinItemParts
{
    ViewPart<vexa::platform::Image> ImgBackground;
};

// One win step of the running challenge: green once reached, with the step's reward icon.
class ChallengeWinItem
    : public ViewWithParts<ItemView<std::shared_ptr<ChallengeSlotEntity>>, ChallengeWinItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // The number of wins this step stands for; InitWinItem sets it.
    std::int32_t Win = 0;

    void InitWinItem(const std::shared_ptr<ChallengeSlotEntity>& slot, std::int32_t win,
                     const IAssetManager* assets);
    void SetData(const std::shared_ptr<ChallengeSlotEntity>& slot, const IAssetManager* assets);
    // The template matters only while there is no icon yet. If it is null then, a warning is
    // logged and the step stays without one.
    void SetRewardItem(const std::shared_ptr<ChallengeRewardSlotEntity>& entry,
                       const vexa::platform::GameObject* rewardIconTemplate);

    // Null as long as no reward entry for this win has produced an icon.
    ChallengeRewardIconItem* RewardIcon() const { return _rewardIconItem.Get(); }

private:
    vexa::platform::Handle<ChallengeRewardIconItem> _rewardIconItem;
};

}  // namespace vexa::game::home::progression
