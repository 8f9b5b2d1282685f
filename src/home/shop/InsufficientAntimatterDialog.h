#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game::home::shop
{

// What the builder of dialog 32 hands over.
struct InsufficientAntimatterDialogParts
{
    ViewPart<vexa::platform::Text> TxtInfo;
    // Shown where the shop button was, while the shop cannot be reached.
    ViewPart<vexa::platform::Text> TxtShopDeactivated;
    ViewPart<vexa::platform::Button> BtnShop;
    ViewPart<vexa::platform::Text> LabelBtnShop;
};

// Tells the player that the antimatter is short and offers the way to the shop (scene 32).
class InsufficientAntimatterDialog
    : public ViewWithParts<modals::DialogView, InsufficientAntimatterDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnOpenShop;

    // No way to the shop: its button goes and the notice shows.
    void HideAction();

    vexa::platform::Button* ShopButton() const { return Parts().BtnShop.Get(); }
    bool IsShopNoticeShown() const { return Parts().TxtShopDeactivated->GetGameObject().ActiveSelf(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shop
