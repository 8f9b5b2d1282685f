/*
 * Shows one content row and decides whether it reacts to taps. Awake hides the optional pieces,
 * and the setters bring back just those a row uses. Tapping depends on two things together, the
 * click layer's raycast flag and the held Item, which TakesTaps combines.
 */
#include "home/shop/ConsumableItem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace vexa::game::home::shop
{

void ConsumableItem::Awake()
{
    if (HasParts())
    {
        const ConsumableItemParts& parts = Parts();
        // The condition is tested at each click, not when connecting, so a row can turn into a
        // toolbox row and back without touching the connection.
        _clickConnection = parts.ImgClicklayer->OnClick.AddListener([this] {
            if (TakesTaps()) OnClick.Invoke();
        });
        parts.TxtTitle->GetGameObject().SetActive(false);
        parts.TxtInfo->GetGameObject().SetActive(false);
        // The context icon is the one part checked for absence, here and in SetInfo; the others
        // must be present.
        if (parts.ImgInfoContext.Get() != nullptr) parts.ImgInfoContext->GetGameObject().SetActive(false);
        parts.ImgInfo->GetGameObject().SetActive(false);
        parts.ImgClicklayer->SetRaycastTarget(false);
        // Server texts shown as they are, never as markup.
        parts.TxtTitle->SetRichText(false);
        parts.TxtInfo->SetRichText(false);
    }
    ViewWithParts::Awake();
}

void ConsumableItem::SetTitle(const std::string& title)
{
    Parts().TxtTitle->GetGameObject().SetActive(true);
    Parts().TxtTitle->SetText(title);
}

void ConsumableItem::SetIcon(std::optional<vexa::platform::Sprite> icon, float scale)
{
    vexa::platform::Image& image = *Parts().ImgIcon;
    image.SetSprite(std::move(icon));
    // The native size comes from the sprite, so it is set after it. A 100 by 80 sprite with a
    // scale of 0.5 then appears as 50 by 40.
    image.SetNativeSize();
    image.GetGameObject().GetTransform().SetLocalScale(vexa::platform::Vector3{scale, scale, 1.0f});
}

void ConsumableItem::SetIconColor(const vexa::platform::Color& color) { Parts().ImgIcon->SetColor(color); }

void ConsumableItem::SetInfo(const std::string& info, const vexa::platform::Image* contextIcon)
{
    const ConsumableItemParts& parts = Parts();
    parts.TxtInfo->GetGameObject().SetActive(true);
    parts.TxtInfo->SetText(info);
    if (parts.ImgInfoContext.Get() == nullptr) return;
    if (contextIcon != nullptr)
    {
        parts.ImgInfoContext->SetSprite(contextIcon->GetSprite());
        parts.ImgInfoContext->GetGameObject().SetActive(true);
    }
    else
    {
        vexa::platform::GameObject::Destroy(&parts.ImgInfoContext->GetGameObject());
    }
}

// Shows the marker and opens the click layer, but taps still count only while Item is set.
void ConsumableItem::SetToolboxInfo()
{
    Parts().ImgInfo->GetGameObject().SetActive(true);
    Parts().ImgClicklayer->SetRaycastTarget(true);
}

void ConsumableItem::ClearToolboxInfo()
{
    // Dropping the offer and closing the click layer each suffice to stop taps; doing both also
    // releases the row's hold on the offer.
    Item = nullptr;
    Parts().ImgInfo->GetGameObject().SetActive(false);
    Parts().ImgClicklayer->SetRaycastTarget(false);
}

bool ConsumableItem::TakesTaps() const { return Parts().ImgClicklayer->RaycastTarget() && Item != nullptr; }

}  // namespace vexa::game::home::shop
