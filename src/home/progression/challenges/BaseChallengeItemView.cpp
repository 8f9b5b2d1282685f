/*
 * Fills an offer tile from its challenge and turns a pointer click into OnClick, without using the
 * event's data.
 */
#include "home/progression/challenges/BaseChallengeItemView.h"

#include <string>

namespace vexa::game::home::progression
{

void BaseChallengeItemView::OnPointerClick(vexa::platform::PointerEventData&) { OnClick.Invoke(); }

void BaseChallengeItemView::SetData(const ChallengeEntity& challenge)
{
    const BaseChallengeItemViewParts& parts = Parts();
    // The server's name, shown as typed.
    parts.LabelChallenge->SetRichText(false);
    parts.LabelChallenge->SetText(challenge.name);
    parts.TxtRewards->SetText("TL: Rewards");
    parts.TxtCosts->SetText("TL: Cost");
    // to_string writes bare digits: 12500 shows as "12500", while the confirmation dialog formats
    // the same amount through Translator.
    parts.TxtSoftReward->SetText(std::to_string(challenge.v_finish_toolbox->soft_max));
    parts.TxtCardReward->SetText(std::to_string(challenge.v_finish_toolbox->cards));
    parts.TxtHardCost->SetText(std::to_string(challenge.hard_costs));
}

}  // namespace vexa::game::home::progression
