/*
 * Decides whether a power-up tile shows a tutorial hint. The progress comes once from the stored
 * row at registration and later from the tutorial signal, and both go through OnTutorialChanged,
 * which asks HintFor and shows or hides the hint.
 */
#include "home/garage/PowerUpCollectionCardItemMediator.h"

#include "data/MainSignals.h"
#include "data/rows/PowerUpIds.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeEnums.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

TutorialSteps PowerUpCollectionCardItemMediator::HintFor(std::uint32_t powerUpId, std::int32_t progress)
{
    // The upgrade step is tested first and settles the answer: while it is set, the Mine tile gets
    // None even if the loadout step is set too.
    if (shell::HasStep(progress, TutorialSteps::Upgrade))
        return powerUpId == PowerUpIds::TuneUpId ? TutorialSteps::Upgrade : TutorialSteps::None;
    if (shell::HasStep(progress, TutorialSteps::Loadout))
        return powerUpId == PowerUpIds::MineId ? TutorialSteps::Loadout : TutorialSteps::None;
    return TutorialSteps::None;
}

void PowerUpCollectionCardItemMediator::OnRegister()
{
    CollectionCardItemMediator::OnRegister();
    // Applies the stored progress at once, so a tile registered after the last change need not
    // wait for a signal.
    if (auto tutorial = RowOf<TutorialEntity>(AccountModel)) OnTutorialChanged(tutorial);
}

void PowerUpCollectionCardItemMediator::OnTutorialChanged(std::shared_ptr<TutorialEntity> tutorial)
{
    PowerUpCollectionCardItem* view = View.Get();
    if (view == nullptr || tutorial == nullptr || !view->CollectionCard) return;
    const TutorialSteps hint = HintFor(view->CollectionCard->v_power_up->power_up_id, tutorial->progress);
    // Hiding matters when progress moves on, as the tile may still show the previous step's hint.
    if (hint == TutorialSteps::None)
        view->HideHinting();
    else
        view->ShowHinting(hint);
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::garage;
    declare.Mediates<PowerUpCollectionCardItemMediator, PowerUpCollectionCardItem>();
    declare.Listens<&PowerUpCollectionCardItemMediator::OnCardChanged, CollectionCardNotificationSignal>();
    declare.Listens<&PowerUpCollectionCardItemMediator::OnTutorialChanged, TutorialNotificationSignal>();
}
