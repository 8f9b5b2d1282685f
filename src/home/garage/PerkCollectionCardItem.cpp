/*
 * Drives the tile of one perk slot, which is either unlocked, with or without a card, or locked
 * behind a buy button. SetSlot stores the slot's state and calls CheckState, which hides
 * everything and then shows the group that fits; an unlocked slot with a card goes through SetData
 * for its stars, equip button and panel height. The pointer, selection and wobble methods read the
 * same IsUnlocked flag, so what a tap does follows the last SetSlot.
 */
#include "home/garage/PerkCollectionCardItem.h"

#include "framework/localisation/Translator.h"

#include <vector>

namespace vexa::game::home::garage
{
namespace
{
void SetPerkPartActive(vexa::platform::Component* part, bool active)
{
    if (part != nullptr) part->GetGameObject().SetActive(active);
}
}  // namespace

// Gathers the template's parts as plain pointers for the code shared by owned cards; until the
// parts arrive the result is empty.
OwnedCardWidgets PerkCollectionCardItem::Widgets() const
{
    if (!HasParts()) return {};
    const PerkCollectionCardItemParts& parts = Parts();
    return {.Icon = parts.Icon.Get(),
            .TxtTitle = parts.TxtTitle.Get(),
            .ImgFooter = parts.ImgFooter.Get(),
            .ImgFrame = parts.ImgFrame.Get(),
            .ImgProgress = parts.ImgProgress.Get(),
            .ImgRarity = parts.ImgRarity.Get(),
            .TxtProgress = parts.TxtProgress.Get(),
            .TxtUpgradeCost = parts.TxtUpgradeCost.Get(),
            .UpgradeArrow = parts.UpgradeArrow.Get(),
            .PnlSelection = parts.PnlSelection.Get(),
            .PnlActions = parts.PnlActions.Get(),
            .Hint = parts.Hint.Get(),
            .BtnEquip = parts.BtnEquip.Get(),
            .TxtEquip = parts.TxtEquip.Get(),
            .BtnInfo = parts.BtnInfo.Get(),
            .TxtInfo = parts.TxtInfo.Get(),
            .BtnUpgrade = parts.BtnUpgrade.Get(),
            .TxtUpgrade = parts.TxtUpgrade.Get()};
}

void PerkCollectionCardItem::OnEnable()
{
    ViewWithParts::OnEnable();
    if (HasParts())
        if (vexa::platform::Button* buy = Parts().BtnBuy.Get())
            _buyListener.Connection = buy->OnClick.Connect([this] { BuyButtonClick.Invoke(); });
}

// Undoes the connection made in OnEnable, so a disabled tile raises no BuyButtonClick, and drops
// the icon kept for CheckState.
void PerkCollectionCardItem::OnDisable()
{
    _buyListener.Connection.Disconnect();
    _cardIcon.reset();
    ViewWithParts::OnDisable();
}

// The fields are set before CheckState reads them. PlayerLevel and UnlockCosts are not among the
// arguments: set them first, or call UpdateLocalization afterwards, for the locked texts to show
// them.
void PerkCollectionCardItem::SetSlot(std::shared_ptr<CollectionCardEntity> card,
                                     std::optional<vexa::platform::Sprite> icon, bool isInDeck,
                                     bool isUnlocked, bool canUnlock)
{
    CollectionCard = std::move(card);
    _cardIcon = std::move(icon);
    IsInDeck = isInDeck;
    IsUnlocked = isUnlocked;
    _canUnlocked = canUnlock;
    CheckState();
}

void PerkCollectionCardItem::SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                                     std::optional<vexa::platform::Sprite> icon, bool isInDeck)
{
    CollectionCard = collectionCard;
    SetIcon(icon, true);
    IsInDeck = isInDeck;
    const PerkCollectionCardItemParts& parts = Parts();
    parts.LvlStarsHolder->SetActive(true);
    const std::vector<vexa::platform::Image*> stars =
        parts.LvlStarsHolder->GetComponentsInChildren<vexa::platform::Image>(true);
    // At most one star is lit, the one at level minus 1: level 1 lights index 0, level 5 index 4.
    // No card, level 0 or a level above the number of stars lights none.
    const int lit = collectionCard ? collectionCard->level - 1 : -1;
    for (std::size_t index = 0; index < stars.size(); ++index)
        stars[index]->SetEnabled(static_cast<int>(index) == lit);
    const OwnedCardWidgets widgets = Widgets();
    SetPerkPartActive(widgets.BtnEquip, !isInDeck);
    if (widgets.PnlActions != nullptr)
        widgets.PnlActions->SetSizeWithCurrentAnchors(
            vexa::platform::RectTransform::Axis::Vertical,
            isInDeck ? ContextMenuSmallHeight : ContextMenuFullHeight);
    UpdateData(std::move(collectionCard));
}

int PerkCollectionCardItem::LitStar() const
{
    const std::vector<vexa::platform::Image*> stars =
        Parts().LvlStarsHolder->GetComponentsInChildren<vexa::platform::Image>(true);
    for (std::size_t index = 0; index < stars.size(); ++index)
        if (stars[index]->Enabled()) return static_cast<int>(index);
    return -1;
}

// Hides through alpha and leaves the object active, so the raycast and interaction flags must
// change too: an invisible group would otherwise still take taps.
void PerkCollectionCardItem::ShowGroup(vexa::platform::CanvasGroup* group, bool shown)
{
    if (group == nullptr) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
}

void PerkCollectionCardItem::CheckState()
{
    const PerkCollectionCardItemParts& parts = Parts();
    const OwnedCardWidgets widgets = Widgets();
    SetPerkPartActive(widgets.BtnInfo, false);
    SetPerkPartActive(widgets.BtnUpgrade, false);
    SetPerkPartActive(widgets.BtnEquip, false);
    SetPerkPartActive(parts.BtnBuy.Get(), false);
    ShowGroup(parts.PerkCard.Get(), false);
    ShowGroup(parts.PerkLocked.Get(), false);
    ShowGroup(widgets.PnlSelection, false);
    // With everything hidden above, nothing of the slot's former state stays on. SetData turns the
    // equip button back on for a card outside the deck. An unlocked slot without a card shows
    // neither group.
    if (IsUnlocked)
    {
        if (CollectionCard)
        {
            SetData(CollectionCard, _cardIcon, IsInDeck);
            ShowGroup(parts.PerkCard.Get(), true);
        }
    }
    else
    {
        SetPerkPartActive(parts.BtnBuy.Get(), true);
        parts.BtnBuy->SetInteractable(_canUnlocked);
        ShowGroup(parts.PerkLocked.Get(), true);
        if (_canUnlocked) ShowPnlActions();
    }
    UpdateLocalization();
}

void PerkCollectionCardItem::ShowPnlActions()
{
    const OwnedCardWidgets widgets = Widgets();
    if (widgets.PnlActions != nullptr)
        widgets.PnlActions->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical,
                                                      ContextMenuSmallHeight);
    ShowGroup(widgets.PnlSelection, true);
}

void PerkCollectionCardItem::UpdateLocalization()
{
    CollectionCardItem::UpdateLocalization();
    if (!HasParts()) return;
    const PerkCollectionCardItemParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    // An unset player level or cost clears its text, so the tile does not keep the number of a
    // former slot.
    parts.TxtLockedInfo->SetText(PlayerLevel ? Translator::Format(texts.text_perk_slot_locked, *PlayerLevel)
                                             : std::string());
    parts.TxtBtnBuyCosts->SetText(UnlockCosts ? Translator::Format("{0:n0}", *UnlockCosts) : std::string());
}

void PerkCollectionCardItem::Select(bool isSelected)
{
    // A locked slot ignores selection: its panel is opened by CheckState or by a tap, and only
    // when the slot can be unlocked.
    if (IsUnlocked) CollectionCardItem::Select(isSelected);
}

void PerkCollectionCardItem::StartWobbling()
{
    if (IsUnlocked) CollectionCardItem::StartWobbling();
}

void PerkCollectionCardItem::OnPointerClick(vexa::platform::PointerEventData& eventData)
{
    if (!IsInteractable) return;
    if (IsUnlocked)
    {
        // The base class handles the tap only for a card that can still be equipped; an empty slot
        // or a card in the deck just reports the click.
        if (CollectionCard && !IsInDeck)
            CollectionCardItem::OnPointerClick(eventData);
        else
            InvokeOnClick();
        return;
    }
    if (_canUnlocked) ShowPnlActions();
    InvokeOnClick();
}

bool PerkCollectionCardItem::IsBuyButtonShown() const { return Parts().BtnBuy->GetGameObject().ActiveSelf(); }
bool PerkCollectionCardItem::IsBuyButtonInteractable() const { return Parts().BtnBuy->Interactable(); }

}  // namespace vexa::game::home::garage
