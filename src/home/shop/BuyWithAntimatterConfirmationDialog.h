#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of dialog 21 hands over.
struct BuyWithAntimatterConfirmationDialogParts
{
    ViewPart<vexa::platform::Text> TxtInfo;
    ViewPart<vexa::platform::Button> BtnConfirm;
    // The price on the confirm button.
    ViewPart<vexa::platform::Text> LabelBtnConfirm;
    ViewPart<vexa::platform::Button> BtnCancel;
    ViewPart<vexa::platform::Text> LabelBtnCancel;
};

// Asks the player to confirm spending a stated amount of antimatter (scene 21).
class BuyWithAntimatterConfirmationDialog
    : public ViewWithParts<modals::DialogView, BuyWithAntimatterConfirmationDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> ConfirmClicked;
    vexa::platform::UiEvent<> CancelClicked;

    // The title, the body text, the price on the confirm button ("n0") and the cancel label.
    void SetData(const std::string& info, std::int32_t antimatter);

    vexa::platform::Button* ConfirmButton() const { return Parts().BtnConfirm.Get(); }
    vexa::platform::Button* CancelButton() const { return Parts().BtnCancel.Get(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shop
