/*
 * Declares the power-up tile, which extends the shared card tile with one more text. SetData
 * writes that text through the static CostText, while the other widgets reach the base through
 * Widgets.
 */
#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/garage/CollectionCardItem.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace vexa::game::home::garage
{

// What the builder of the template "PowerupCollectionCardItem" hands over.
struct PowerUpCollectionCardItemParts
{
    // The parts from here to TxtUpgrade are the ones Widgets passes to the base. A new shared
    // widget has to be added there too, or the base does not receive it.
    ViewPart<vexa::platform::Image> Icon;
    ViewPart<vexa::platform::Text> TxtTitle;
    ViewPart<vexa::platform::Image> ImgFooter;
    ViewPart<vexa::platform::Image> ImgFrame;
    ViewPart<vexa::platform::Image> ImgProgress;
    ViewPart<vexa::platform::Image> ImgRarity;
    ViewPart<vexa::platform::Text> TxtProgress;
    ViewPart<vexa::platform::Text> TxtUpgradeCost;
    ViewPart<vexa::platform::RectTransform> UpgradeArrow;
    ViewPart<vexa::platform::CanvasGroup> PnlSelection;
    ViewPart<vexa::platform::RectTransform> PnlActions;
    ViewPart<vexa::platform::RectTransform> Hint;
    ViewPart<vexa::platform::Button> BtnEquip;
    ViewPart<vexa::platform::Text> TxtEquip;
    ViewPart<vexa::platform::Button> BtnInfo;
    ViewPart<vexa::platform::Text> TxtInfo;
    ViewPart<vexa::platform::Button> BtnUpgrade;
    ViewPart<vexa::platform::Text> TxtUpgrade;
    // The card's energy cost.
    ViewPart<vexa::platform::Text> TxtCost;
};

// The tile of a power-up card, with its energy cost.
class PowerUpCollectionCardItem : public ViewWithParts<CollectionCardItem, PowerUpCollectionCardItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // Calls the base first, then writes the cost if there is a card and the parts are built.
    void SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                 std::optional<vexa::platform::Sprite> icon, bool isInDeck) override;
    // The pointers are borrowed from the parts and do not keep the widgets alive.
    OwnedCardWidgets Widgets() const override;

    // Reads back what the widget shows, so the parts must have been built; it does not compute the
    // cost anew.
    std::string CostText() const { return Parts().TxtCost->GetText(); }
    // "?" for a cost of 0, followed by "+" for a minimum cost.
    static std::string CostText(std::int16_t cost, bool minCost);
};

}  // namespace vexa::game::home::garage
