/*
 * Fills the info dialog from the value object the booster tile wrote before opening it, and runs
 * its own countdown while it is open. Registration checks the data, shows the booster, listens for
 * OK and only then starts the timer; removal stops it. The end of the countdown doesn't close the
 * dialog.
 */
#include "home/shop/BoosterShopOfferInfoMediator.h"

#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>
#include <memory>

namespace vexa::game::home::shop
{

void BoosterShopOfferInfoMediator::OnRegister()
{
    DialogMediator::OnRegister();
    BoosterShopOfferInfoDialog* view = View.Get();
    if (view == nullptr) return;
    // The pointer form of any_cast gives null instead of throwing when Data is empty or holds
    // another type, such as the plain booster row written for the purchase dialog.
    const auto* info =
        ModalVo ? std::any_cast<std::shared_ptr<shell::BoosterInfoVo>>(&ModalVo->Data) : nullptr;
    if (info == nullptr || *info == nullptr || (*info)->Boost == nullptr)
    {
        NLog::LogError("The booster info dialog was opened without its booster; it closes");
        Close(ModalResult{}, false);
        return;
    }
    const auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    const BoostEntity& boost = *(*info)->Boost;
    view->SetData(boost, AssetManager ? AssetManager->GetBoosterIcon(boost.type) : std::nullopt,
                  config.get());
    Listen(view->OnOk, WhileAlive(this, [this] { Close(ModalResult{}, false); }));
    // Starts after SetData so that ticks find a filled view; without a manager the dialog opens
    // with no countdown.
    if (TimerManager)
        _timerId = TimerManager->AddTimer((*info)->TimeRemaining,
                                          WhileAlive(this,
                                                     [this](TimeSpan remaining) {
                                                         if (BoosterShopOfferInfoDialog* shown = View.Get())
                                                             shown->UpdateOfferTimer(remaining);
                                                     }),
                                          WhileAlive(this, [this] { _timerId = 0; }));
}

void BoosterShopOfferInfoMediator::OnRemove()
{
    // An ended countdown has already reset the id to 0, so only a pending one is removed.
    if (_timerId > 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
    DialogMediator::OnRemove();
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<BoosterShopOfferInfoMediator, BoosterShopOfferInfoDialog>();
}
