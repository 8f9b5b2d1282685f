/*
 * Turns a click on a slot's buy button into a confirmation dialog and, if that closes with a true
 * result, into a purchase signal. Separately, it opens a locked tile in place once a progression
 * row brings the player to the level stored on the tile. Both paths read values the page wrote to
 * the tile, and stop where the value they need is missing.
 */
#include "home/garage/PerkCollectionCardItemMediator.h"

#include "data/MainSignals.h"
#include "framework/localisation/Translator.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::garage
{

void PerkCollectionCardItemMediator::OnRegister()
{
    CollectionCardItemMediator::OnRegister();
    if (PerkCollectionCardItem* view = View.Get())
        Listen(view->BuyButtonClick, WhileAlive(this, [this] { OnBuy(); }));
}

void PerkCollectionCardItemMediator::OnBuy()
{
    PerkCollectionCardItem* view = View.Get();
    if (view == nullptr || !view->UnlockCosts || !BuyWithAntimatterModalVo || !DialogManager) return;
    const std::int32_t price = *view->UnlockCosts;
    BuyWithAntimatterModalVo->Data = BuyWithAntimatterInfoVo(
        price, Translator::Format(Translator::GetTranslation().text_buy_perk_slot, price));
    // The dialog checks the balance itself; its true is the go-ahead.
    auto purchase = PurchasePerkDeckSlotSignal.Shared();
    // The callback holds the signal's shared pointer and not `this`, so it still works if the
    // mediator is gone when the dialog closes.
    DialogManager->Show({.SceneId = BuyWithAntimatterModalVo->SceneId,
                         .ContextView = BuyWithAntimatterModalVo->ContextView.Get(),
                         .OnClosed = [purchase](const ModalResult& result) {
                             // Given a pointer, any_cast returns null instead of throwing, so a
                             // close with an empty or non-bool result counts as a refusal.
                             const bool* confirmed = std::any_cast<bool>(&result);
                             if (confirmed != nullptr && *confirmed && purchase) purchase->Dispatch();
                         }});
}

void PerkCollectionCardItemMediator::OnProgressionChanged(std::shared_ptr<ProgressionEntity> progression)
{
    PerkCollectionCardItem* view = View.Get();
    if (view == nullptr || progression == nullptr || view->IsUnlocked || !view->PlayerLevel) return;
    // Reaching the level is enough: with 5 required, player level 5 goes on and 4 returns.
    if (*view->PlayerLevel > static_cast<std::int32_t>(progression->player_level)) return;
    view->IsUnlocked = true;
    view->CheckState();
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::garage;
    declare.Mediates<PerkCollectionCardItemMediator, PerkCollectionCardItem>();
    declare.Listens<&PerkCollectionCardItemMediator::OnCardChanged, CollectionCardNotificationSignal>();
    declare.Listens<&PerkCollectionCardItemMediator::OnProgressionChanged, ProgressionNotificationSignal>();
}
