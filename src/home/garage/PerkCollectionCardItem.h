#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/garage/CollectionCardItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <optional>

namespace vexa::game::home::garage
{

// What the builder of the template "PerkCollectionCardItem" hands over.
struct PerkCollectionCardItemParts
{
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
    // The face of a slot that holds a perk, and of a locked slot.
    ViewPart<vexa::platform::CanvasGroup> PerkCard;
    ViewPart<vexa::platform::CanvasGroup> PerkLocked;
    ViewPart<vexa::platform::Button> BtnBuy;
    ViewPart<vexa::platform::Text> TxtBtnBuyCosts;
    ViewPart<vexa::platform::Text> TxtLockedInfo;
    // Its child images are the level stars, one per level.
    ViewPart<vexa::platform::GameObject> LvlStarsHolder;
};

// A perk slot of the deck row, or a perk of the list: open (with or without a perk), locked and buyable,
// or locked. A slot whose level or price the configuration does not give stays locked and cannot be bought.
class PerkCollectionCardItem : public ViewWithParts<CollectionCardItem, PerkCollectionCardItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> BuyButtonClick;

    bool IsUnlocked = true;
    // None when the configuration gives no price or level for the slot.
    std::optional<std::int32_t> UnlockCosts;
    std::optional<std::int32_t> PlayerLevel;

    // The slot as a whole, then CheckState draws it: its card (or none), its icon, the deck flag, whether it
    // is open and whether it can be bought now.
    void SetSlot(std::shared_ptr<CollectionCardEntity> card, std::optional<vexa::platform::Sprite> icon,
                 bool isInDeck, bool isUnlocked, bool canUnlock);
    void SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                 std::optional<vexa::platform::Sprite> icon, bool isInDeck) override;
    void CheckState();
    void ShowPnlActions();
    void UpdateLocalization() override;
    void Select(bool isSelected) override;
    void StartWobbling() override;
    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

    bool CanUnlock() const { return _canUnlocked; }
    int LitStar() const;
    bool IsBuyButtonShown() const;
    bool IsBuyButtonInteractable() const;
    std::string LockedInfoText() const { return Parts().TxtLockedInfo->GetText(); }
    std::string BuyCostText() const { return Parts().TxtBtnBuyCosts->GetText(); }
    vexa::platform::Button* BuyButton() const { return Parts().BtnBuy.Get(); }
    OwnedCardWidgets Widgets() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void ShowGroup(vexa::platform::CanvasGroup* group, bool shown);

    // Not copied: a copy listens while it is enabled, like the original.
    struct BuyListener
    {
        BuyListener() = default;
        BuyListener(const BuyListener&) {}
        BuyListener& operator=(const BuyListener&) = delete;
        vexa::platform::UiConnection Connection;
    };

    std::optional<vexa::platform::Sprite> _cardIcon;
    bool _canUnlocked = false;
    BuyListener _buyListener;
};

}  // namespace vexa::game::home::garage
