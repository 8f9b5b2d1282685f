/*
 * Connects a garage tile to the dialog and sound managers and to card row changes. A tap packs the
 * tile's card, deck flag and viewer camera into the shared dialog descriptor and then shows that
 * scene, while a changed row goes to the tile's UpdateData.
 */
#include "home/garage/CarCollectionCardItemMediator.h"

#include "data/MainSignals.h"
#include "framework/views/OwnerLife.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

void CarCollectionCardItemMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    CarCollectionCardCardItem* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnClick, WhileAlive(this, [this](BaseCollectionCardItem*) { OnClick(); }));
    Listen(view->OnSound, [this](std::string_view sound) {
        if (SoundManager) SoundManager->PlayEffect(sound);
    });
}

void CarCollectionCardItemMediator::OnCardChanged(std::shared_ptr<CollectionCardEntity> card)
{
    CarCollectionCardCardItem* view = View.Get();
    // The signal is not addressed to one tile, so a row whose id differs from the shown card is
    // ignored here.
    if (view == nullptr || card == nullptr || !view->CollectionCard || view->CollectionCard->id != card->id)
        return;
    view->UpdateData(std::move(card));
}

void CarCollectionCardItemMediator::OnClick()
{
    CarCollectionCardCardItem* view = View.Get();
    if (view == nullptr || !CarInfoModalVo || !DialogManager || !view->CollectionCard) return;
    // Data has to be set before Show, because CarCardInfoMediator reads it from the descriptor of
    // the same name when it registers.
    CarInfoModalVo->Data = CarCardItemInfoVo(view->CollectionCard, view->IsInDeck, view->RenderObject());
    DialogManager->Show(
        {.SceneId = CarInfoModalVo->SceneId, .ContextView = CarInfoModalVo->ContextView.Get()});
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::garage;
    declare.Mediates<CarCollectionCardItemMediator, CarCollectionCardCardItem>();
    declare.Listens<&CarCollectionCardItemMediator::OnCardChanged, CollectionCardNotificationSignal>();
}
