/*
 * Leads a slot's buy button through to a purchase. A tap compares the price with the balance and
 * opens either the shortfall dialog or the confirmation; a confirmed result dispatches the buy
 * signal. The mediator also listens to that same signal, so slots showing the bought item drop
 * their buy frame whichever place asked for it.
 */
#include "home/garage/BuyCustomizationMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

void BuyCustomizationMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    if (BuyCustomisationImage* view = View.Get()) Listen(view->OnBuyClicked, [this] { OnBuy(); });
}

void BuyCustomizationMediator::OnBuy()
{
    BuyCustomisationImage* view = View.Get();
    if (view == nullptr || view->GetCustomizationEntity() == nullptr || !DialogManager) return;
    const std::int32_t price = view->GetCustomizationEntity()->price_hard;
    // A missing bank row counts as a balance of 0, so any priced item leads to the shortfall
    // dialog. A balance equal to the price is enough: 100 buys an item of 100.
    auto bank = RowOf<BankEntity>(AccountModel);
    const std::int32_t hard = bank ? bank->hard : 0;
    if (hard < price)
    {
        DialogManager->Show(
            {.SceneId = Scenes::InsufficientAntimatterDialog, .ContextView = ContextView.Get()});
        return;
    }
    // Price and text are placed in the shared value object before Show, so that they are there
    // when the dialog opens.
    if (BuyWithAntimatterModalVo)
        BuyWithAntimatterModalVo->Data = BuyWithAntimatterInfoVo(
            price, Translator::Format(Translator::GetTranslation().text_buy_customization, price));
    DialogManager->Show(
        {.SceneId = Scenes::BuyWithAntimatterConfirmationDialog,
         .ContextView = ContextView.Get(),
         .OnClosed = WhileAlive(this, [this](const ModalResult& result) { OnBought(result); })});
}

void BuyCustomizationMediator::OnBought(const ModalResult& result)
{
    // The pointer form of any_cast yields null for an empty result or another type instead of
    // throwing, so closing without an answer counts as no.
    const bool* confirmed = std::any_cast<bool>(&result);
    BuyCustomisationImage* view = View.Get();
    if (confirmed == nullptr || !*confirmed || view == nullptr || view->GetCustomizationEntity() == nullptr)
        return;
    if (BuyCustomizationSignal) BuyCustomizationSignal->Dispatch(view->GetCustomizationEntity());
    view->ChangeBuyFrameChangeVisibility(false);
}

// Runs when a purchase is requested, not when the server replies. Ids are compared, not pointers,
// so two entity objects for the same item still match.
void BuyCustomizationMediator::ListenOnBuy(std::shared_ptr<CustomizationEntity> custom)
{
    BuyCustomisationImage* view = View.Get();
    if (view == nullptr || custom == nullptr || view->GetCustomizationEntity() == nullptr) return;
    if (view->GetCustomizationEntity()->id == custom->id) view->ChangeBuyFrameChangeVisibility(false);
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home;
    using garage::BuyCustomizationMediator;
    declare.Mediates<BuyCustomizationMediator, garage::BuyCustomisationImage>();
    declare.Listens<&BuyCustomizationMediator::ListenOnBuy, shell::BuyCustomizationSignal>();
}
