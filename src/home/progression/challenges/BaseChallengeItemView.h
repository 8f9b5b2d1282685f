#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>

namespace vexa::game::home::progression
{

// What an offer tile's template hands over.
struct BaseChallengeItemViewParts
{
    ViewPart<vexa::platform::Text> LabelChallenge;
    ViewPart<vexa::platform::Text> TxtSoftReward;
    ViewPart<vexa::platform::Text> TxtCardReward;
    ViewPart<vexa::platform::Text> TxtHardCost;
    ViewPart<vexa::platform::Text> TxtRewards;
    ViewPart<vexa::platform::Text> TxtCosts;
};

// One offered challenge: its name as the server gives it, the finish box and the cost; a tap leads to the
// start confirmation.
class BaseChallengeItemView
    : public ViewWithParts<ItemView<std::shared_ptr<ChallengeEntity>>, BaseChallengeItemViewParts>,
      public vexa::platform::IPointerClickHandler
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClick;

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;
    virtual void SetData(const ChallengeEntity& challenge);
};

class GrandChallengeItemView : public BaseChallengeItemView
{
public:
    using BaseChallengeItemView::BaseChallengeItemView;
};

class SmallChallengeItemView : public BaseChallengeItemView
{
public:
    using BaseChallengeItemView::BaseChallengeItemView;
};

}  // namespace vexa::game::home::progression
