/*
 * Switches a step reward between its icon and its collected mark, and relays taps on the click
 * layer as OnClick. The card variant adds a tint.
 */
#include "home/progression/challenges/ChallengeRewardIconItem.h"

#include "framework/views/ColorConstants.h"

namespace vexa::game::home::progression
{

void ChallengeRewardIconItem::Awake()
{
    _click = Parts().ImgClickLayer->OnClick.AddListener([this] { OnClick.Invoke(); });
    ViewWithParts::Awake();
}

void ChallengeRewardIconItem::SetData(const ChallengeRewardSlotEntity& entry)
{
    const ChallengeRewardIconItemParts& parts = Parts();
    // Both images follow the one flag with opposite values, so exactly one of them is active.
    parts.ImgIcon->GetGameObject().SetActive(!entry.isCollected);
    parts.ImgCollected->GetGameObject().SetActive(entry.isCollected);
}

void ChallengeRewardIconItemCard::SetData(const ChallengeRewardSlotEntity& entry)
{
    ChallengeRewardIconItem::SetData(entry);
    // For a card reward, sub_type is read as the rarity.
    Parts().ImgIcon->SetColor(ColorConstants::GetColorForRarity(entry.v_reward->sub_type));
}

}  // namespace vexa::game::home::progression
