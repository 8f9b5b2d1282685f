#pragma once

#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>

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
// player has not found yet asks for its info instead.
class DonationCardItem : public ViewWithParts<LocalizedGameView, DonationCardItemParts>,
                         public vexa::platform::IPointerClickHandler
{
public:
    static constexpr float ContextMenuFullHeight = 252.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<DonationCardItem*> OnClick;
    vexa::platform::UiEvent<DonationCardItem*> OnShowInfo;
    vexa::platform::UiEvent<DonationCardItem*> OnUse;

    std::shared_ptr<CollectionCardEntity> CollectionCard;
    bool IsInDeck = false;
    bool Interactable = true;

    virtual void SetData(std::shared_ptr<CollectionCardEntity> collectionCard, std::optional<vexa::platform::Sprite> icon,
                         bool isInDeck);
    void UpdateData(std::shared_ptr<CollectionCardEntity> collectionCard);
    void Select(bool isSelected);
    void ShowInfo() { OnShowInfo.Invoke(this); }
    void UpdateLocalization() override;

    bool IsSelected() const { return _isSelected; }
    vexa::platform::Button* SelectButton() const { return Parts().BtnSelect.Get(); }
    vexa::platform::Button* InfoButton() const { return Parts().BtnInfo.Get(); }

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    bool _isSelected = false;
};

// The tile of a power-up card, with its energy cost.
class PowerUpDonationCardItem final : public DonationCardItem
{
public:
    using DonationCardItem::DonationCardItem;

    void SetData(std::shared_ptr<CollectionCardEntity> collectionCard, std::optional<vexa::platform::Sprite> icon,
                 bool isInDeck) override;
};

class PerkDonationCardItem final : public DonationCardItem
{
public:
    using DonationCardItem::DonationCardItem;
};

}  // namespace vexa::game::home::team
