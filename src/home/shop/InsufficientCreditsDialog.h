#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>

namespace vexa::game::home::shop
{

// What the builder of dialog 33 hands over.
struct InsufficientCreditsDialogParts
{
    ViewPart<vexa::platform::Text> TxtInfo;
    ViewPart<vexa::platform::Text> TxtCompensateCost;
    ViewPart<vexa::platform::Button> BtnCompensate;
};

// Tells the player that the credits are short and offers to pay the missing ones with antimatter
// (scene 33).
class InsufficientCreditsDialog : public ViewWithParts<modals::DialogView, InsufficientCreditsDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnCompensate;

    // The antimatter price, "n0".
    void SetData(std::int32_t cost);
    // No price can be made: nothing to pay with.
    void HideCompensation();

    vexa::platform::Button* CompensateButton() const { return Parts().BtnCompensate.Get(); }
    std::string CostText() const { return Parts().TxtCompensateCost->GetText(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shop
