/*
 * Colours one win step and gives it the icon of the reward that belongs to its win. InitWinItem
 * fixes the win, after which SetData may run again for every newer run row.
 */
#include "home/progression/challenges/ChallengeWinItem.h"

#include "framework/NLog.h"
#include "framework/views/ColorConstants.h"
#include "home/progression/challenges/ChallengeRules.h"

namespace vexa::game::home::progression
{

void ChallengeWinItem::InitWinItem(const std::shared_ptr<ChallengeSlotEntity>& slot, std::int32_t win,
                                   const IAssetManager* assets)
{
    // Has to be set before SetData, which compares both the colour and the reward entries with it.
    Win = win;
    Item = slot;
    SetData(slot, assets);
}

void ChallengeWinItem::SetData(const std::shared_ptr<ChallengeSlotEntity>& slot, const IAssetManager* assets)
{
    if (slot == nullptr) return;
    Item = slot;
    // For step 3, a run with 2 wins leaves the step white and one with 3 or more turns it green.
    Parts().ImgBackground->SetColor(ChallengeRules::IsStepReached(slot->wins, Win) ? ColorConstants::CardGreen
                                                                                   : ColorConstants::White);
    // The template is looked up by the reward's type. Entries for other wins belong to other
    // steps.
    for (const auto& entry : slot->v_reward_slots)
        if (entry != nullptr && entry->wins == Win)
            SetRewardItem(entry, assets != nullptr ? assets->GetChallengeRewardIconItem(entry->v_reward->type)
                                                   : nullptr);
}

void ChallengeWinItem::SetRewardItem(const std::shared_ptr<ChallengeRewardSlotEntity>& entry,
                                     const vexa::platform::GameObject* rewardIconTemplate)
{
    // The icon is copied once and kept, so repeated updates refresh it instead of stacking new
    // ones.
    if (_rewardIconItem.Get() == nullptr)
    {
        if (rewardIconTemplate == nullptr)
        {
            NLog::LogWarningFormat("No step reward icon for {0}: step {1} shows none", entry->v_reward->type,
                                   Win);
            return;
        }
        vexa::platform::GameObject* icon =
            vexa::platform::GameObject::Instantiate(*rewardIconTemplate, &GetGameObject());
        icon->SetActive(true);
        _rewardIconItem =
            vexa::platform::Handle<ChallengeRewardIconItem>(icon->GetComponent<ChallengeRewardIconItem>());
    }
    if (ChallengeRewardIconItem* item = _rewardIconItem.Get()) item->Init(entry);
}

}  // namespace vexa::game::home::progression
