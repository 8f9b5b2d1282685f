/*
 * Turns pointer input on a card tile into events and fills the tile's icon and title. A press
 * starts a delayed call that ends in OnPointerHeld unless the release cancels it first; a click
 * goes to OnClick or OnShowInfo depending on the card. The delayed call is bound to the tile's
 * game object, so cancelling by object, on release or destruction, removes it. Icon and title come
 * from the subclass and may be null, so each use checks them.
 */
#include "home/garage/BaseCollectionCardItem.h"

#include "framework/localisation/EnumUtils.h"
#include "framework/views/ColorConstants.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::home::garage
{

// A copy takes the card and the two flags only. Its events start without listeners and it has no
// hold pending, so whoever makes the copy must subscribe anew.
BaseCollectionCardItem::BaseCollectionCardItem(const BaseCollectionCardItem& other)
    : LocalizedGameView(other)
    , vexa::platform::IPointerDownHandler(other)
    , vexa::platform::IPointerUpHandler(other)
    , vexa::platform::IPointerClickHandler(other)
    , CollectionCard(other.CollectionCard)
    , IsInDeck(other.IsInDeck)
    , IsInteractable(other.IsInteractable)
{
}

void BaseCollectionCardItem::SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                                     std::optional<vexa::platform::Sprite> icon, bool isInDeck)
{
    CollectionCard = std::move(collectionCard);
    SetIcon(std::move(icon), true);
    // Without a card the title keeps its former colour. The card is read from the member because
    // the parameter has been moved from.
    if (vexa::platform::Text* title = TitleText(); title != nullptr && CollectionCard)
        title->SetColor(
            ColorConstants::GetColorForRarity(EnumUtils::ToCardRarity(CollectionCard->v_card->rarity)));
    IsInDeck = isInDeck;
}

void BaseCollectionCardItem::SetTitle(std::string text)
{
    if (vexa::platform::Text* title = TitleText()) title->SetText(std::move(text));
}

std::string BaseCollectionCardItem::Title() const
{
    const vexa::platform::Text* title = TitleText();
    return title != nullptr ? title->GetText() : std::string();
}

void BaseCollectionCardItem::SetIcon(std::optional<vexa::platform::Sprite> icon, bool setNative)
{
    vexa::platform::Image* image = IconImage();
    if (image == nullptr) return;
    image->SetSprite(std::move(icon));
    if (setNative) image->SetNativeSize();
}

void BaseCollectionCardItem::ShowInfo()
{
    if (OnShowInfo.ListenerCount() > 0) OnShowInfo.Invoke();
}

void BaseCollectionCardItem::InvokeOnClick()
{
    if (OnClick.ListenerCount() > 0) OnClick.Invoke(this);
}

// Asks the tween system instead of keeping a flag, so the stored id need not be cleared when the
// hold fires or is cancelled.
bool BaseCollectionCardItem::IsPressPending() const { return vexa::platform::Tweens::IsTweening(_holdCall); }

void BaseCollectionCardItem::OnPointerDown(vexa::platform::PointerEventData&)
{
    if (!IsInteractable) return;
    // The id is kept for IsPressPending; the wrapper ties the callback to the tile's life, as it
    // uses this.
    _holdCall =
        vexa::platform::Tweens::DelayedCall(&GetGameObject(), HoldDelayInSeconds, WhileAlive(this, [this] {
            OnPointerHeld();
        })).Id();
}

void BaseCollectionCardItem::OnPointerUp(vexa::platform::PointerEventData&)
{
    if (!IsInteractable) return;
    // Everything timed on the tile goes: the pending hold, and a running wobble with it.
    vexa::platform::Tweens::Cancel(GetGameObject());
}

void BaseCollectionCardItem::OnPointerClick(vexa::platform::PointerEventData&)
{
    if (!IsInteractable) return;
    // A tile without a card takes the same way as a card not yet found and asks for the info.
    if (CollectionCard && CollectionCard->IsFound())
    {
        OnSound.Invoke(TapSound);
        InvokeOnClick();
        // The tile's parent moves, not the tile, so the whole container goes behind its siblings
        // in order. The parent is looked up after the click listeners have run.
        if (vexa::platform::GameObject* container = GetGameObject().Parent()) container->SetAsLastSibling();
        return;
    }
    ShowInfo();
}

void BaseCollectionCardItem::OnDestroy()
{
    // Pending calls go first, while the tile still has its object and parts; the base step comes
    // last.
    vexa::platform::Tweens::Cancel(GetGameObject());
    if (vexa::platform::Image* image = IconImage()) image->SetSprite(std::nullopt);
    LocalizedGameView::OnDestroy();
}

}  // namespace vexa::game::home::garage
