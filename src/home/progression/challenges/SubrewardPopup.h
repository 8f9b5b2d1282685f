#pragma once

#include "app/modals/ModalView.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

#include <memory>

namespace vexa::game::home::progression
{

// What the sub-reward popup's builder hands over.
struct SubrewardPopupParts
{
    ViewPart<vexa::platform::GameObject> CntContainer;
};

// A step reward beside its icon: its reward item, which collects it.
class SubrewardPopup : public ViewWithParts<modals::ModalView, SubrewardPopupParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // Takes the x of the icon's position; the item is made from `reward item` when there is one.
    void SetData(const vexa::platform::Vector3& contextPosition,
                 std::shared_ptr<ChallengeRewardSlotEntity> entry,
                 const vexa::platform::GameObject* rewardItem);
};

}  // namespace vexa::game::home::progression
