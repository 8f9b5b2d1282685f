/*
 * Fills a reward tile in three steps that build on each other: the amount, then the icon, then the
 * "new" badge with its tween and sound. The setters dereference the parts unchecked, so the tile
 * needs its parts before any data. The badge's tween is tied to the badge object and is cancelled
 * on refill and on destruction.
 */
#include "framework/widgets/ToolboxRewardItem.h"

#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace vexa::game
{

void ToolboxRewardItem::SetData(const std::string& amountText)
{
    vexa::platform::Text& amount = *Parts().TxtAmount;
    amount.SetText(amountText);
    // An empty string hides the text; "0" is not empty and still shows.
    amount.SetEnabled(!amountText.empty());
}

void ToolboxRewardItem::SetData(const std::string& amountText,
                                const std::optional<vexa::platform::Sprite>& icon)
{
    SetData(amountText);
    vexa::platform::Image& image = *Parts().ImgIcon;
    image.SetSprite(icon);
    image.SetNativeSize();
}

void ToolboxRewardItem::SetData(const std::string& amountText,
                                const std::optional<vexa::platform::Sprite>& icon, bool isNew)
{
    SetData(amountText, icon);
    vexa::platform::GameObject& badge = Parts().ImgNew->GetGameObject();
    // A tile filled again may still have a pop running, which would go on scaling the badge.
    vexa::platform::Tweens::Cancel(badge);
    badge.SetActive(isNew);
    if (!isNew) return;
    // The badge is already active during the delay, so zero scale keeps it out of sight; it
    // reaches full size at 0.4 + 0.8 = 1.2 seconds.
    badge.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    vexa::platform::Tweens::Scale(badge, {1.0f, 1.0f, 1.0f}, BadgeSeconds)
        .SetDelay(BadgeDelaySeconds)
        .SetEase(vexa::platform::Ease::OutBounce);
    if (auto* engine = vexa::platform::Engine::TryCurrent())
        if (auto* sound = vexa::platform::SoundManager::Find(*engine)) sound->PlayEffect(NewSound);
}

void ToolboxRewardItem::SetIconColor(const vexa::platform::Color& color) { Parts().ImgIcon->SetColor(color); }

// Reads the badge's own active flag, so it is already true during the delay.
bool ToolboxRewardItem::IsNewShown() const { return Parts().ImgNew->GetGameObject().ActiveSelf(); }

void ToolboxRewardItem::OnDestroy()
{
    if (HasParts())
        if (vexa::platform::Image* badge = Parts().ImgNew.Get())
            vexa::platform::Tweens::Cancel(badge->GetGameObject());
    ViewWithParts::OnDestroy();
}

}  // namespace vexa::game
