#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/garage/BaseCollectionCardItem.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>
#include <string_view>

namespace vexa::game
{
class CollectionCardEntity;
}

namespace vexa::game::home::team
{

struct DonationCardItemParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Text> TxtTitle;
    ViewPart<vexa::platform::Image> ImgFooter;
    ViewPart<vexa::platform::Image> ImgFrame;
    ViewPart<vexa::platform::Image> ImgProgress;
    ViewPart<vexa::platform::Image> ImgRarity;
    ViewPart<vexa::platform::Text> TxtProgress;
    ViewPart<vexa::platform::CanvasGroup> PnlSelection;
    ViewPart<vexa::platform::RectTransform> PnlActions;
    ViewPart<vexa::platform::Button> BtnInfo;
    ViewPart<vexa::platform::Text> TxtInfo;
    ViewPart<vexa::platform::Button> BtnSelect;
    ViewPart<vexa::platform::Text> TxtSelect;
    // The energy cost of a power-up; the perk tiles leave it empty.
    ViewPart<vexa::platform::Text> TxtCost;
};

// A card tile of the request dialog: the card's picture, level and upgrade progress; tapped, it shows its
// action panel with the card's info and the select button that requests the card. A tap on a card the
// player has not found yet asks for its info instead (the collection's tile base).
class DonationCardItem : public ViewWithParts<garage::BaseCollectionCardItem, DonationCardItemParts>
{
public:
    static constexpr float ContextMenuFullHeight = 252.0f;
    static constexpr std::string_view InfoSound = "sfx_ui_powerup_info";

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<DonationCardItem*> OnUse;

    void SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                 std::optional<vexa::platform::Sprite> icon, bool isInDeck) override;
    void UpdateData(std::shared_ptr<CollectionCardEntity> collectionCard);
    void Select(bool isSelected);
    void UpdateLocalization() override;

    bool IsSelected() const { return _isSelected; }
    vexa::platform::Button* SelectButton() const { return Parts().BtnSelect.Get(); }
    vexa::platform::Button* InfoButton() const { return Parts().BtnInfo.Get(); }

protected:
    void Awake() override;
    vexa::platform::Image* IconImage() const override { return HasParts() ? Parts().ImgIcon.Get() : nullptr; }
    vexa::platform::Text* TitleText() const override { return HasParts() ? Parts().TxtTitle.Get() : nullptr; }

private:
    bool _isSelected = false;
};

// The tile of a power-up card, with its energy cost.
class PowerUpDonationCardItem final : public DonationCardItem
{
public:
    using DonationCardItem::DonationCardItem;

    void SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                 std::optional<vexa::platform::Sprite> icon, bool isInDeck) override;
};

class PerkDonationCardItem final : public DonationCardItem
{
public:
    using DonationCardItem::DonationCardItem;
};

}  // namespace vexa::game::home::team
