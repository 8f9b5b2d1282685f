#pragma once

#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "framework/Scenes.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/ScreenMediator.h"
#include "home/garage/CollectionCardItem.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace vexa::game::home::garage
{

// The mediator of owned-card tiles: a changed card row redraws the tile that shows that card, and the
// tile's info request opens the card info dialog through the descriptor "CollectionCardInfoDialog".
template <typename TView>
class CollectionCardItemMediator : public ScreenMediator<TView>
{
    static_assert(std::is_base_of_v<CollectionCardItem, TView>, "it mediates owned-card tiles");

public:
    static constexpr const char* InfoDialogDescriptor = "CollectionCardInfoDialog";

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, InfoDialogDescriptor};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void OnRegister() override
    {
        ScreenMediator<TView>::OnRegister();
        TView* view = this->View.Get();
        if (view == nullptr) return;
        this->Listen(view->OnShowInfo, WhileAlive(this, [this] { ShowInfo(); }));
        this->Listen(view->OnSound, [this](std::string_view sound) {
            if (SoundManager) SoundManager->PlayEffect(sound);
        });
    }

    // A changed card row: the tile that shows that card shows the new row.
    void OnCardChanged(std::shared_ptr<CollectionCardEntity> card)
    {
        TView* view = this->View.Get();
        if (view == nullptr || card == nullptr || !view->CollectionCard ||
            view->CollectionCard->id != card->id)
            return;
        view->UpdateData(std::move(card));
    }

protected:
    void ShowInfo()
    {
        TView* view = this->View.Get();
        if (view == nullptr || !ModalVo || !DialogManager || !view->CollectionCard) return;
        ModalVo->Data = CollectionCardItemInfoVo(view->CollectionCard, view->IsInDeck);
        DialogManager->Show({.SceneId = ModalVo->SceneId, .ContextView = ModalVo->ContextView.Get()});
    }
};

}  // namespace vexa::game::home::garage
