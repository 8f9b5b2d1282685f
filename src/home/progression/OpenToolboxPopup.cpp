/*
 * Passes the taps of the shared popup content on as its own events and the mediator's data down to
 * that content, adding only the price text and the switch for the open button.
 */
#include "home/progression/OpenToolboxPopup.h"

#include "home/progression/ToolboxSlotRules.h"
#include "platform/core/GameObject.h"

#include <string>

namespace vexa::game::home::progression
{

void OpenToolboxPopup::Awake()
{
    ToolboxPopupContent& content = *Parts().Content;
    content.Init(content.TimeBoostButton());
    Wire(content.OpenButton().OnClick, [this] { OnOpen.Invoke(); });
    Wire(content.TimeBoostButton().OnClick, [this] { OnAdsale.Invoke(); });
    Wire(content.ContentBoostButton().OnClick, [this] { OnBoostContent.Invoke(); });
    ViewWithParts::Awake();
}

void OpenToolboxPopup::SetData(int slotIndex, const ToolboxEntity& toolboxData,
                               const std::optional<vexa::platform::Sprite>& toolboxIcon,
                               const ToolboxSlotEntity& toolboxSlot, const IEntityModel* gameDataModel)
{
    // The ad sale row comes from a temporary smart pointer, so the raw pointer is only sure to be
    // good during this call.
    Parts().Content->SetData(slotIndex, toolboxData, toolboxIcon, toolboxSlot,
                             ToolboxSlotRules::AdSaleConfig(gameDataModel).get());
}

void OpenToolboxPopup::SetCost(std::int32_t openCost)
{
    Parts().TxtUnlockCost->SetText(std::to_string(openCost));
}

void OpenToolboxPopup::ShowOpenOffer(bool shown)
{
    Parts().Content->OpenButton().GetGameObject().SetActive(shown);
}

}  // namespace vexa::game::home::progression
