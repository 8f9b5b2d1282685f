/*
 * Fills a reward item of the sub-reward popup with its amount and optional icon, and relays taps
 * on the click layer as OnClick. The card variant runs the same fill, then tints both.
 */
#include "home/progression/challenges/ChallengeRewardItem.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"

namespace vexa::game::home::progression
{

void ChallengeRewardItem::Awake()
{
    _click = Parts().ImgClickLayer->OnClick.AddListener([this] { OnClick.Invoke(); });
    ViewWithParts::Awake();
}

void ChallengeRewardItem::SetData(const ChallengeRewardSlotEntity& entry,
                                  const std::optional<vexa::platform::Sprite>& sprite)
{
    const ChallengeRewardItemParts& parts = Parts();
    parts.TxtAmount->SetText(Translator::Format("{0:n0}", entry.v_reward->amount));
    if (sprite) parts.ImgIcon->SetSprite(sprite);
}

void ChallengeRewardItemCard::SetData(const ChallengeRewardSlotEntity& entry,
                                      const std::optional<vexa::platform::Sprite>& sprite)
{
    ChallengeRewardItem::SetData(entry, sprite);
    // For a card reward, sub_type is read as the rarity; one colour serves both the amount and the
    // icon.
    const vexa::platform::Color tint = ColorConstants::GetColorForRarity(entry.v_reward->sub_type);
    Parts().TxtAmount->SetColor(tint);
    Parts().ImgIcon->SetColor(tint);
}

}  // namespace vexa::game::home::progression
