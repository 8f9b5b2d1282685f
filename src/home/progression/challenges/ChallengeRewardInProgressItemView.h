#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <memory>

namespace vexa::game::home::progression
{

// What the in-progress rewards' builder hands over.
struct ChallengeRewardInProgressItemViewParts
{
    ViewPart<vexa::platform::Text> TxtLabelPrices;
    ViewPart<vexa::platform::Text> TxtLabelNextWin;
    ViewPart<vexa::platform::Text> TxtActualCredits;
    ViewPart<vexa::platform::Text> TxtActualCards;
    ViewPart<vexa::platform::Text> TxtNextCredits;
    ViewPart<vexa::platform::Text> TxtNextCards;
    ViewPart<vexa::platform::CanvasGroup> NextWinCanvasGroup;
};

// The finish box earned so far and what one more win adds; nothing more to add once every win is in.
class ChallengeRewardInProgressItemView : public ViewWithParts<ItemView<std::shared_ptr<ChallengeSlotEntity>>,
                                                               ChallengeRewardInProgressItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void UpdateData(const ChallengeSlotEntity& slot);
    void UpdateLocalization();
};

}  // namespace vexa::game::home::progression
