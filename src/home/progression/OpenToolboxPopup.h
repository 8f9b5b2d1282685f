#pragma once

#include "app/modals/ModalView.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/progression/ToolboxPopupContent.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <optional>

namespace vexa::game::home::progression
{

// What the open-now popup's builder hands over.
struct OpenToolboxPopupParts
{
    ViewPart<ToolboxPopupContent> Content;
    // The antimatter price.
    ViewPart<vexa::platform::Text> TxtUnlockCost;
};

// The popup of a box that unlocks: what it may hold, the antimatter price of opening it now and the two
// video boosts.
class OpenToolboxPopup : public ViewWithParts<modals::ModalView, OpenToolboxPopupParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnOpen;
    vexa::platform::UiEvent<> OnAdsale;
    vexa::platform::UiEvent<> OnBoostContent;

    void SetData(int slotIndex, const ToolboxEntity& toolboxData,
                 const std::optional<vexa::platform::Sprite>& toolboxIcon,
                 const ToolboxSlotEntity& toolboxSlot, const IEntityModel* gameDataModel);
    void SetCost(std::int32_t openCost);
    // Without a price there is nothing to pay: no open-now offer.
    void ShowOpenOffer(bool shown);

    ToolboxPopupContent& Content() const { return *Parts().Content; }
    const vexa::platform::Text& Cost() const { return *Parts().TxtUnlockCost; }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::progression
