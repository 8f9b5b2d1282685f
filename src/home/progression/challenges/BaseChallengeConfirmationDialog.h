#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game::home::progression
{

// What every challenge start confirmation's builder hands over.
struct BaseChallengeConfirmationDialogParts
{
    ViewPart<vexa::platform::Button> BtnPurchase;
    ViewPart<vexa::platform::Text> TxtHardCost;
};

// The start confirmation of a challenge: its antimatter cost and the purchase button.
class BaseChallengeConfirmationDialog
    : public ViewWithParts<modals::DialogView, BaseChallengeConfirmationDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnPurchase;

    virtual void SetData(const ChallengeEntity& challenge);

protected:
    void Awake() override;
};

// What the default confirmation adds: the finish box's rewards.
struct ChallengeDefaultConfirmationDialogParts
{
    ViewPart<vexa::platform::Image> ImgChallenge;
    ViewPart<vexa::platform::Text> TxtRewards;
    ViewPart<vexa::platform::Text> TxtSoftAmount;
    ViewPart<vexa::platform::Text> TxtSoft;
    ViewPart<vexa::platform::Text> TxtCardAmount;
    ViewPart<vexa::platform::Text> TxtCards;
};

// The confirmation titled with the challenge's name, shown as typed.
class ChallengeDefaultConfirmationDialog
    : public ViewWithParts<BaseChallengeConfirmationDialog, ChallengeDefaultConfirmationDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void SetData(const ChallengeEntity& challenge) override;
    const vexa::platform::Text* Title() const { return _txtTitle.Get(); }
};

}  // namespace vexa::game::home::progression
