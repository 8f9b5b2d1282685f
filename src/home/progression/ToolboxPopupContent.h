#pragma once

#include "data/rows/ServerConfigRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vexa::game::home::progression
{

// What the shared part of the two toolbox popups hands over.
struct ToolboxPopupContentParts
{
    // The pointer towards the slot.
    ViewPart<vexa::platform::Image> ImgPeak;
    ViewPart<vexa::platform::Image> ImgToolbox;
    ViewPart<vexa::platform::Text> TxtTitle;
    ViewPart<vexa::platform::Text> TxtCreditsValue;
    ViewPart<vexa::platform::Text> TxtPowerupsValue;
    ViewPart<vexa::platform::Button> BtnOpen;
    ViewPart<vexa::platform::Text> TxtCreditsLabel;
    ViewPart<vexa::platform::Text> TxtPowerupsLabel;
    ViewPart<vexa::platform::Text> TxtOpenNowLabel;
    // Each guaranteed rarity's label holds its amount.
    ViewPart<vexa::platform::Text> TxtRareLabel;
    ViewPart<vexa::platform::Text> TxtRareAmount;
    ViewPart<vexa::platform::Text> TxtEpicLabel;
    ViewPart<vexa::platform::Text> TxtEpicAmount;
    ViewPart<vexa::platform::Text> TxtLegendaryLabel;
    ViewPart<vexa::platform::Text> TxtLegendaryAmount;
    // The time boost.
    ViewPart<vexa::platform::Button> BtnAdsales;
    ViewPart<vexa::platform::Text> TxtBtnAdsalesLabel;
    ViewPart<vexa::platform::Text> TxtBtnAdsalesHint;
    ViewPart<vexa::platform::Text> TxtLabelBoostContent;
    // The content boost.
    ViewPart<vexa::platform::Button> BtnBoostContent;
    ViewPart<vexa::platform::Text> TxtBtnLabelBoostContent;
    ViewPart<vexa::platform::Text> TxtBtnHintBoostContent;
};

// What both toolbox popups show of a slot's box: its picture and title, its credits and cards, the
// rarities it guarantees and the two video boosts, and a pointer towards the slot that opened the popup.
class ToolboxPopupContent : public ViewWithParts<UiBehaviour, ToolboxPopupContentParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // "80" when both ends agree, else "80-120".
    static std::string CreditsText(std::int32_t softMin, std::int32_t softMax);
    // "10", or "10 + 2" with the slot's extra cards.
    static std::string CardsText(std::int32_t cards, std::int32_t cardBonus);

    // The fixed labels, and the boost buttons' normal look taken from `normalLook`.
    void Init(const vexa::platform::Button& normalLook);
    // A slot index outside the four slots places no pointer; a configuration without both boost bounds
    // shows 0 for a missing one.
    void SetData(int slotIndex, const ToolboxEntity& toolboxData,
                 const std::optional<vexa::platform::Sprite>& icon, const ToolboxSlotEntity& toolboxSlot,
                 const AdSaleRewardConfigEntity* adSale);

    vexa::platform::Button& OpenButton() const { return *Parts().BtnOpen; }
    vexa::platform::Button& TimeBoostButton() const { return *Parts().BtnAdsales; }
    vexa::platform::Button& ContentBoostButton() const { return *Parts().BtnBoostContent; }
    const ToolboxPopupContentParts& Elements() const { return Parts(); }

private:
    void ShowGuaranteed(vexa::platform::Text* label, vexa::platform::Text* amount, std::int32_t count);
    void SetBoostLook(vexa::platform::Button& button, bool available);

    vexa::platform::ColorBlock _normalColor;
};

}  // namespace vexa::game::home::progression
