/*
 * Turns the card info signal into a filled popup: the declarations at the end tie the mediator to
 * its view and the handler to the signal, and the handler looks up the card's sprite before it
 * hands both to the view.
 */
#include "home/progression/LeagueSummaryCardInfoPopupViewMediator.h"

#include "home/progression/CardRewardIcons.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void LeagueSummaryCardInfoPopupViewMediator::OnLeagueSummaryCardInfo(
    std::shared_ptr<CollectionCardEntity> card)
{
    LeagueSummaryCardInfoPopupView* view = View.Get();
    if (view == nullptr || card == nullptr) return;
    // Without an asset manager the popup still opens with its texts, just with an empty sprite.
    view->SetData(*card, AssetManager
                             ? AssetManager->GetCardSprite(CardRewardIcons::KeyOf(*card), AssetSize::L, true)
                             : std::nullopt);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home;
    using namespace vexa::game::home::progression;
    declare.Mediates<LeagueSummaryCardInfoPopupViewMediator, LeagueSummaryCardInfoPopupView>();
    declare.Listens<&LeagueSummaryCardInfoPopupViewMediator::OnLeagueSummaryCardInfo,
                    shell::LeagueSummaryCardInfoSignal>();
}
