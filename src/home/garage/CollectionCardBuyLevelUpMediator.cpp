/*
 * Fills the buy-level-up dialog from the data it was opened with and settles the purchase.
 * OnRegister reads the card, prepares the view and subscribes to its buttons. OnUpgrade later
 * compares the view's price with the hard balance, then either dispatches the level-up or opens
 * the shortfall dialog.
 */
#include "home/garage/CollectionCardBuyLevelUpMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "home/garage/CardAssets.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>
#include <memory>

namespace vexa::game::home::garage
{

void CollectionCardBuyLevelUpMediator::OnRegister()
{
    DialogMediator::OnRegister();
    CollectionCardBuyLevelUpDialog* view = View.Get();
    if (view == nullptr) return;
    view->SetLocalization();
    // The pointer form of any_cast gives null for empty data or another type instead of throwing.
    // The result points into this local, so the local has to outlive its use.
    const std::any data =
        DialogManager ? DialogManager->RetrieveDataForId(Scenes::CollectionCardBuyLevelUpPopup) : std::any();
    const auto* card = std::any_cast<std::shared_ptr<CollectionCardEntity>>(&data);
    auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    auto bank = RowOf<BankEntity>(AccountModel);
    // Without a card or config the view stays unfilled, but the buttons are still connected below,
    // so the dialog can be cancelled.
    if (card != nullptr && *card != nullptr && config)
        view->SetData(*card, *config, bank ? bank->soft : 0,
                      CardAssets::TileTemplate(AssetManager.Get(), **card),
                      CardAssets::Sprite(AssetManager.Get(), card->get(), AssetSize::L, true));
    Listen(view->OnUpgrade, WhileAlive(this, [this] { OnUpgrade(); }));
    Listen(view->OnCancel, WhileAlive(this, [this] { Close(); }));
}

void CollectionCardBuyLevelUpMediator::OnUpgrade()
{
    CollectionCardBuyLevelUpDialog* view = View.Get();
    if (view == nullptr || !view->CollectionCard || !view->Price.Payable) return;
    auto bank = RowOf<BankEntity>(AccountModel);
    const float hard = bank ? static_cast<float>(bank->hard) : 0.0f;
    // An exact match is enough: a total of 50 with a balance of 50 buys, 51 does not.
    if (view->Price.Total() <= hard)
    {
        // The signal, the manager and the id are copied to locals first, because closing every
        // dialog may end this mediator and its view while the calls still run.
        auto levelUp = LevelUpCardSignal.Shared();
        auto dialogs = DialogManager.Shared();
        const std::uint32_t id = view->CollectionCard->id;
        if (levelUp) levelUp->Dispatch(shell::LevelUpCardVo{id, false, true});
        if (dialogs) dialogs->CloseAll();
        return;
    }
    if (DialogManager)
        DialogManager->Show(
            {.SceneId = Scenes::InsufficientAntimatterDialog, .ContextView = ContextView.Get()});
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::garage;
    declare.Mediates<CollectionCardBuyLevelUpMediator, CollectionCardBuyLevelUpDialog>();
}
