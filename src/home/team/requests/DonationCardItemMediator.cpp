/*
 * Connects a request tile to sound, the card info dialog and card updates. The view's events lead
 * to Play and OpenInfo, while the notification signal, declared at the end, leads to
 * OnCollectionCardChanged, which refreshes the tile through UpdateData. One template serves both
 * tile types.
 */
#include "home/team/requests/DonationCardItemMediator.h"

#include "data/rows/CardRows.h"
#include "framework/Scenes.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

template <typename TView>
void DonationCardItemMediator<TView>::OnRegister()
{
    ScreenMediator<TView>::OnRegister();
    TView* view = this->View.Get();
    if (view == nullptr) return;
    this->Listen(view->OnSound, [this](std::string_view sound) { Play(sound); });
    this->Listen(view->OnShowInfo, [this] { OpenInfo(); });
}

template <typename TView>
void DonationCardItemMediator<TView>::Play(std::string_view sound)
{
    if (SoundManager) SoundManager->PlayEffect(sound);
}

template <typename TView>
void DonationCardItemMediator<TView>::OpenInfo()
{
    TView* view = this->View.Get();
    if (view == nullptr || view->CollectionCard == nullptr || !ModalVo || !DialogManager) return;
    // Data is filled before Show, so it already describes this tile's card when the dialog is
    // opened. Each opening replaces what the previous one left there.
    ModalVo->Data = CollectionCardItemInfoVo(view->CollectionCard, view->IsInDeck);
    DialogManager->Show(
        {.SceneId = Scenes::CollectionCardInfoDialog, .ContextView = ModalVo->ContextView.Get()});
}

template <typename TView>
void DonationCardItemMediator<TView>::OnCollectionCardChanged(
    const std::shared_ptr<CollectionCardEntity>& card)
{
    // The signal names one changed card but is declared for the mediators of both tile types, so a
    // tile has to compare ids and ignore the other cards.
    TView* view = this->View.Get();
    if (view == nullptr || card == nullptr || view->CollectionCard == nullptr ||
        view->CollectionCard->id != card->id)
        return;
    view->UpdateData(card);
}

template class DonationCardItemMediator<PowerUpDonationCardItem>;
template class DonationCardItemMediator<PerkDonationCardItem>;

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::team;
    // Mediates pairs each mediator with its view type; the Listens entries below need one line per
    // tile type as well.
    declare.Mediates<PowerUpDonationCardItemMediator, PowerUpDonationCardItem>();
    declare.Mediates<PerkDonationCardItemMediator, PerkDonationCardItem>();
    declare.Listens<&PowerUpDonationCardItemMediator::OnCollectionCardChanged,
                    CollectionCardNotificationSignal>();
    declare
        .Listens<&PerkDonationCardItemMediator::OnCollectionCardChanged, CollectionCardNotificationSignal>();
}
