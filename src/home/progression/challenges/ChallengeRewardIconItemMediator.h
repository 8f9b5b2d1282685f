/*
 * Drives the step reward icons for both card and currency rewards. Registration attaches the tap
 * handler, initialization shows the item's state, and a tap passes the item to the sub-reward
 * popup.
 */
#pragma once

#include "framework/Scenes.h"
#include "framework/views/ItemMediator.h"
#include "framework/views/ModalManagers.h"
#include "home/progression/challenges/ChallengeRewardIconItem.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::progression
{

// Shows a step reward's state; a tap opens the sub-reward popup beside the icon (a second tap closes it).
template <typename TView>
class ChallengeRewardIconItemMediator : public ItemMediator<TView, std::shared_ptr<ChallengeRewardSlotEntity>>
{
public:
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override
    {
        ItemMediator<TView, std::shared_ptr<ChallengeRewardSlotEntity>>::OnRegister();
        // The handler reads the view's item at the time of the tap, so it can be attached before
        // an item is there.
        if (TView* view = this->View.Get()) this->Listen(view->OnClick, [this] { OnClicked(); });
    }

    void OnViewInitialized() override
    {
        TView* view = this->View.Get();
        // Without an item the icon is left as the template made it.
        if (view != nullptr && view->Item != nullptr) view->SetData(*view->Item);
    }

private:
    void OnClicked()
    {
        TView* view = this->View.Get();
        if (view == nullptr || view->Item == nullptr || !PopupManager) return;
        // The icon's own game object goes along as the popup's anchor, and the item as its
        // content. Nothing is collected here: that happens from the reward item inside the popup.
        PopupManager->Show(Scenes::SubrewardPopup, ContextView.Get(), &view->GetGameObject(), view->Item,
                           nullptr);
    }
};

using ChallengeRewardIconItemCardMediator = ChallengeRewardIconItemMediator<ChallengeRewardIconItemCard>;
using ChallengeRewardIconItemCurrencyMediator =
    ChallengeRewardIconItemMediator<ChallengeRewardIconItemCurrency>;

}  // namespace vexa::game::home::progression
