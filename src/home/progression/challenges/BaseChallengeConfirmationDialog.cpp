/*
 * Fills the start confirmation and relays the purchase tap as OnPurchase, leaving the decision to
 * the listener. The default dialog runs the base SetData first for the cost, then adds the title
 * and the finish box's rewards.
 */
#include "home/progression/challenges/BaseChallengeConfirmationDialog.h"

#include "framework/localisation/Translator.h"
#include "home/progression/challenges/ChallengeRules.h"

namespace vexa::game::home::progression
{

void BaseChallengeConfirmationDialog::Awake()
{
    Wire(Parts().BtnPurchase->OnClick, [this] { OnPurchase.Invoke(); });
    ViewWithParts::Awake();
}

void BaseChallengeConfirmationDialog::SetData(const ChallengeEntity& challenge)
{
    Parts().TxtHardCost->SetText(Translator::Format("{0:n0}", challenge.hard_costs));
}

void ChallengeDefaultConfirmationDialog::SetData(const ChallengeEntity& challenge)
{
    BaseChallengeConfirmationDialog::SetData(challenge);
    // The name is the server's text: its tags are shown as typed.
    if (auto* title = _txtTitle.Get()) title->SetRichText(false);
    // The title puts the name in angle brackets, so "Rush" becomes "<Rush>"; with rich text on,
    // that could be read as a tag.
    SetTitle(ChallengeRules::ConfirmationTitle(challenge.name));
    // Parts() here gives this class's own struct; the cost and the button sit in the base's.
    const ChallengeDefaultConfirmationDialogParts& parts = Parts();
    parts.TxtSoftAmount->SetText(Translator::Format("{0:n0}", challenge.v_finish_toolbox->soft_max));
    parts.TxtCardAmount->SetText(Translator::Format("{0:n0}", challenge.v_finish_toolbox->cards));
    parts.TxtSoft->SetText(Translator::GetTranslation("label_credits"));
    parts.TxtCards->SetText("cards");
    parts.TxtRewards->SetText("Rewards");
}

}  // namespace vexa::game::home::progression
