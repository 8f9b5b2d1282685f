/*
 * Runs the upgrade button of a card dialog: OnUpgrade reads the bank and config rows at the moment
 * of the tap, lets LevelUpDecision pick a step and carries it out. A derived mediator must fill
 * _collectionCard, since without it a tap does nothing, and supplies LevelUpPaid for the step that
 * first needs credits. Of the two steps that open another dialog, only the credits one passes a
 * callback that continues here.
 */
#pragma once

#include "app/modals/DialogMediator.h"
#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/garage/LevelUpDecision.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Inject.h"

#include <any>
#include <cstdint>
#include <memory>

namespace vexa::game::home::garage
{

// Base of the card dialogs' mediators: runs the level-up decision on the upgrade button. Enough copies and
// credits level up at once, missing copies go through the buy-level-up dialog; missing credits go through
// the credits shortfall dialog, and once paid the kind's own level-up runs.
template <typename TView>
class CardInfoMediator : public modals::DialogMediator<TView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<shell::LevelUpCardSignal> LevelUpCardSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

protected:
    // The level-up of the card with the id once its missing credits are paid.
    virtual void LevelUpPaid(std::uint32_t id) = 0;

    void OnUpgrade()
    {
        if (!_collectionCard) return;
        auto bank = RowOf<BankEntity>(AccountModel);
        auto config = RowOf<GeneralConfigEntity>(GameDataModel);
        const LevelUpDecision decision = LevelUpDecision::Decide(*_collectionCard, bank.get(), config.get());
        // Copied out so that the callback of the credits dialog levels up the card that was
        // tapped, even if _collectionCard points to another one by then.
        const std::uint32_t id = _collectionCard->id;
        IDialogManager* dialogs = this->DialogManager.Get();
        switch (decision.Choice)
        {
            case LevelUpDecision::Step::Nothing: return;
            // The new dialog receives the shared card row itself, and this case does not call
            // Close on the present dialog.
            case LevelUpDecision::Step::BuyLevelUp:
                if (dialogs != nullptr)
                    dialogs->Show({.SceneId = Scenes::CollectionCardBuyLevelUpPopup,
                                   .ContextView = ContextView.Get(),
                                   .Data = _collectionCard});
                return;
            case LevelUpDecision::Step::LevelUpNow:
                if (LevelUpCardSignal) LevelUpCardSignal->Dispatch(shell::LevelUpCardVo{id, false, false});
                this->Close({}, false);
                return;
            case LevelUpDecision::Step::PayMissingCredits:
                // Nothing is levelled up yet: the dialog gets the missing amount, and the rest
                // waits in OnClosed. The callback captures this, hence the WhileAlive around it.
                if (dialogs != nullptr)
                    dialogs->Show({.SceneId = Scenes::InsufficientCreditsDialog,
                                   .ContextView = ContextView.Get(),
                                   .Data = decision.MissingCredits,
                                   .OnClosed = WhileAlive(this, [this, id](const ModalResult& result) {
                                       // The pointer form of any_cast gives null instead of
                                       // throwing when the result is empty or holds another type.
                                       // A dialog closed without a bool therefore counts as not
                                       // paid, and this dialog stays as it is.
                                       const bool* paid = std::any_cast<bool>(&result);
                                       if (paid == nullptr || !*paid) return;
                                       LevelUpPaid(id);
                                       this->Close({}, false);
                                   })});
                return;
        }
    }

    std::shared_ptr<CollectionCardEntity> _collectionCard;
};

}  // namespace vexa::game::home::garage
