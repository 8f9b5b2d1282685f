/*
 * Holds the behaviour shared by the currency popups as a template over the view type and the shop
 * section. Each concrete mediator only fixes these two arguments, so view and section are matched
 * at compile time.
 */
#pragma once

#include "app/modals/PopupMediator.h"
#include "data/MainValueObjects.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/info/CurrencyInfoPopup.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shell
{

// The shop button opens the shop on the popup's currency and closes the popup.
template <typename TView, ShopContentType Content>
class CurrencyInfoPopupMediator : public modals::PopupMediator<TView>
{
public:
    vexa::platform::Inject<shell::ChangeScreenSignal> ChangeScreenSignal{this};
    vexa::platform::Inject<::vexa::game::ShopScreenVo> ShopScreenVo{this, HomeConstants::ShopScreen};

    void OnRegister() override
    {
        modals::PopupMediator<TView>::OnRegister();
        // The base depends on TView, so its members are found only through this->.
        if (TView* view = this->View.Get()) this->Listen(view->OnShop, [this] { OnShop(); });
    }

private:
    void OnShop()
    {
        // The section is written to the shared screen object before the screen change is
        // dispatched, so a shop that opens during the dispatch already finds it. The signal
        // carries the same value.
        if (ShopScreenVo) ShopScreenVo->ShopContentType = Content;
        if (ChangeScreenSignal) ChangeScreenSignal->Dispatch(HomeScreens::Shop, std::any(Content));
        this->Close();
    }
};

class AmtimatterInfoPopupMediator final
    : public CurrencyInfoPopupMediator<AntimatterInfoPopup, ShopContentType::Antimatter>
{
};
class CreditsInfoPopupMediator final
    : public CurrencyInfoPopupMediator<CreditsInfoPopup, ShopContentType::Credits>
{
};

}  // namespace vexa::game::home::shell
