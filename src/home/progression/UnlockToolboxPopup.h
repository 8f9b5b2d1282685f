#pragma once

#include "app/modals/ModalView.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/progression/ToolboxPopupContent.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <optional>

namespace vexa::game::home::progression
{

// What the unlock popup's builder hands over.
struct UnlockToolboxPopupParts
{
    ViewPart<ToolboxPopupContent> Content;
    // The antimatter price while another box unlocks.
    ViewPart<vexa::platform::Text> TxtOpenCost;
    // The tutorial's bouncing arrow.
    ViewPart<vexa::platform::RectTransform> Hint;
    ViewPart<vexa::platform::Button> BtnUnlock;
    ViewPart<vexa::platform::Text> TxtBtnUnlock;
    // The notice that another box is unlocking.
    ViewPart<vexa::platform::Text> TxtOtherUnlock;
};

// The popup of a locked box: what it may hold, the offer to start its unlock or, while another box
// unlocks, to open it now for antimatter, and the two video boosts.
class UnlockToolboxPopup : public ViewWithParts<modals::ModalView, UnlockToolboxPopupParts>
{
public:
    static constexpr float HintBounce = 24.0f;
    static constexpr float HintSeconds = 1.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnOpen;
    vexa::platform::UiEvent<> OnUnlock;
    vexa::platform::UiEvent<> OnBoostContent;
    vexa::platform::UiEvent<> OnAdsale;

    void SetData(int slotIndex, const ToolboxEntity& toolboxData,
                 const std::optional<vexa::platform::Sprite>& toolboxIcon,
                 const ToolboxSlotEntity& toolboxSlot,
                 const AdSaleRewardConfigEntity* adSaleRewardConfigEntity);
    void SetToOpenState(std::int32_t openCost);
    void SetToUnlockState();
    void ShowHint();

    bool OffersOpen() const;
    ToolboxPopupContent& Content() const { return *Parts().Content; }
    vexa::platform::Button& UnlockButton() const { return *Parts().BtnUnlock; }
    const UnlockToolboxPopupParts& Elements() const { return Parts(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vexa::game::home::progression
