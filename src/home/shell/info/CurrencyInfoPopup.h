/*
 * Declares a popup that explains a currency, as a shared base with one small subclass per
 * currency. The base owns the layout, the click wiring and the order of the setup, and asks the
 * subclass for two texts while it wakes. Adding a currency takes a subclass with both texts and a
 * mediator to match.
 */
#pragma once

#include "app/modals/ModalView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game::home::shell
{

struct CurrencyInfoPopupParts
{
    ViewPart<vexa::platform::Text> TxtInfo;
    ViewPart<vexa::platform::Button> BtnShop;
    ViewPart<vexa::platform::Text> TxtShop;
};

// What a header counter means, with a way to the shop's section of that currency.
class CurrencyInfoPopup : public ViewWithParts<modals::ModalView, CurrencyInfoPopupParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // Fired by the shop button; the popup neither opens the shop nor closes itself.
    vexa::platform::UiEvent<> OnShop;
    vexa::platform::Button& ShopButton() const { return *Parts().BtnShop; }
    const std::string& Info() const { return Parts().TxtInfo->GetText(); }

protected:
    void Awake() override;
    // Read once, in Awake, so a later language change does not reach the shown text.
    virtual std::string InfoText() const = 0;
    virtual std::string ShopLabel() const = 0;
};

// Scene 69.
class AntimatterInfoPopup final : public CurrencyInfoPopup
{
public:
    using CurrencyInfoPopup::CurrencyInfoPopup;

protected:
    std::string InfoText() const override;
    std::string ShopLabel() const override;
};

// Scene 72.
class CreditsInfoPopup final : public CurrencyInfoPopup
{
public:
    using CurrencyInfoPopup::CurrencyInfoPopup;

protected:
    std::string InfoText() const override;
    std::string ShopLabel() const override;
};

}  // namespace vexa::game::home::shell
