#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "home/progression/challenges/BaseChallengeConfirmationDialog.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::progression
{

// Starts the chosen challenge when the player has the antimatter, else opens the shortfall dialog. Either
// way the confirmation closes itself once, and only itself.
template <typename TView>
class BaseChallengeConfirmationDialogMediator : public modals::DialogMediator<TView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, shell::HomeConstants::ChallengePopupVo};
    vexa::platform::Inject<shell::StartChallengeSignal> StartChallengeSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    std::shared_ptr<ChallengeEntity> Challenge;

    void OnRegister() override;
    // The close control closes only this dialog.
    void Close() override { CloseOwn(); }

private:
    void OnPurchase();
    void CloseOwn();

    bool _decided = false;
};

using ChallengeDefaultConfirmationDialogMediator =
    BaseChallengeConfirmationDialogMediator<ChallengeDefaultConfirmationDialog>;

}  // namespace vexa::game::home::progression
