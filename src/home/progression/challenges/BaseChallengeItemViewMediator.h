/*
 * Serves both kinds of offer tile with one template. Initialization fills the tile and hooks up
 * its tap. A tap stores the item in the modal value object shared with the confirmation's
 * mediator, then opens that dialog.
 */
#pragma once

#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "framework/Scenes.h"
#include "framework/views/ItemMediator.h"
#include "framework/views/ModalManagers.h"
#include "home/progression/challenges/BaseChallengeItemView.h"
#include "home/shell/HomeConstants.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::progression
{

// Fills an offer tile; a tap hands the challenge to the start confirmation and opens it.
template <typename TView>
class BaseChallengeItemViewMediator : public ItemMediator<TView, std::shared_ptr<ChallengeEntity>>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    // Injected under the same name as in the confirmation's mediator, which reads the challenge
    // from its Data.
    vexa::platform::Inject<LoadModalVo> ModalVo{this, shell::HomeConstants::ChallengePopupVo};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnViewInitialized() override
    {
        TView* view = this->View.Get();
        if (view == nullptr || view->Item == nullptr) return;
        // Initialization may run again: without this flag a second pass would add a second
        // listener, and one tap would call OnClick twice. The SetData below stays outside the
        // check so that each pass refreshes the texts.
        if (!_listening)
        {
            this->Listen(view->OnClick, [this] { OnClick(); });
            _listening = true;
        }
        view->SetData(*view->Item);
    }

    virtual void OnClick()
    {
        TView* view = this->View.Get();
        if (view == nullptr || view->Item == nullptr || !DialogManager) return;
        // Must come before Show, because the confirmation looks for the challenge here when it
        // registers. The item is stored as the shared pointer itself, the type its any_cast
        // expects.
        if (ModalVo) ModalVo->Data = view->Item;
        DialogManager->Show({.SceneId = Scenes::ChallengeDefaultConfirmationDialog,
                             .ContextView = ContextView.Get(),
                             .Data = view->Item});
    }

private:
    bool _listening = false;
};

using GrandChallengeItemViewMediator = BaseChallengeItemViewMediator<GrandChallengeItemView>;
using SmallChallengeItemViewMediator = BaseChallengeItemViewMediator<SmallChallengeItemView>;

}  // namespace vexa::game::home::progression
