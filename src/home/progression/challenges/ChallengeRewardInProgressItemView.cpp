/*
 * Shows what the finish box holds now and what the next win adds. UpdateData writes the amounts
 * from a slot row, and UpdateLocalization sets the two labels separately.
 */
#include "home/progression/challenges/ChallengeRewardInProgressItemView.h"

#include "framework/localisation/Translator.h"

#include <string>

namespace vexa::game::home::progression
{

void ChallengeRewardInProgressItemView::UpdateData(const ChallengeSlotEntity& slot)
{
    const ChallengeRewardInProgressItemViewParts& parts = Parts();
    // Shown again below the maximum: a later run starts from no wins.
    parts.NextWinCanvasGroup->SetAlpha(
        slot.v_challenge != nullptr && slot.wins == slot.v_challenge->max_wins ? 0.0f : 1.0f);
    // The alpha is already set at this point, so a row without both boxes still shows or hides the
    // next-win part while the old amounts stay.
    if (slot.v_finish_toolbox_actual == nullptr || slot.v_finish_toolbox_next == nullptr) return;
    const ToolboxEntity& actual = *slot.v_finish_toolbox_actual;
    const ToolboxEntity& next = *slot.v_finish_toolbox_next;
    parts.TxtActualCredits->SetText(std::to_string(actual.soft_max));
    // The next box holds a total, not a gain: with 500 now and 650 next, this shows "+150".
    parts.TxtNextCredits->SetText("+" + std::to_string(next.soft_max - actual.soft_max));
    parts.TxtActualCards->SetText(std::to_string(actual.cards));
    parts.TxtNextCards->SetText("+" + std::to_string(next.cards - actual.cards));
}

void ChallengeRewardInProgressItemView::UpdateLocalization()
{
    const ChallengeRewardInProgressItemViewParts& parts = Parts();
    parts.TxtLabelPrices->SetText(Translator::GetTranslation("label_challenge_your_prices"));
    parts.TxtLabelNextWin->SetText(Translator::GetTranslation("label_challenge_next_win"));
}

}  // namespace vexa::game::home::progression
