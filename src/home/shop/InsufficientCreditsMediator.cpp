/*
 * Turns the missing credits handed to the dialog into an antimatter price, shows it and waits for
 * the player to pay. Registration returns early when the input or the price is missing, so the
 * button is wired only once a price is stored.
 */
#include "home/shop/InsufficientCreditsMediator.h"

#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "home/shop/AntimatterPrice.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::shop
{

void InsufficientCreditsMediator::OnRegister()
{
    DialogMediator::OnRegister();
    InsufficientCreditsDialog* view = View.Get();
    if (view == nullptr) return;
    const std::any data =
        DialogManager ? DialogManager->RetrieveDataForId(Scenes::InsufficientCreditsDialog) : std::any();
    // The pointer form of any_cast gives null instead of throwing, both for an empty value and for
    // another type, so a shortfall passed as a 64-bit or unsigned number counts as missing.
    const auto* missing = std::any_cast<std::int32_t>(&data);
    if (missing == nullptr)
    {
        NLog::LogError("The credits shortfall dialog was opened without the missing credits; it closes");
        _spending.Answer();
        Close(ModalResult{}, false);
        return;
    }
    auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    const std::optional<std::int32_t> cost =
        config ? AntimatterPrice::ForCredits(*missing, config->soft_per_hard_exchange_ratio) : std::nullopt;
    if (!cost)
    {
        view->HideCompensation();
        return;
    }
    // Kept for the later tap, so that OnCompensate charges the same number the dialog shows.
    _compensateCost = *cost;
    view->SetData(_compensateCost);
    Listen(view->OnCompensate, WhileAlive(this, [this] { OnCompensate(); }));
}

void InsufficientCreditsMediator::OnCompensate()
{
    // When Spend returns false this dialog is not closed here and its listener stays.
    if (_spending.Spend(AccountModel.Get(), DialogManager.Get(), ContextView.Get(), _compensateCost))
        Close(true, false);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<InsufficientCreditsMediator, InsufficientCreditsDialog>();
}
