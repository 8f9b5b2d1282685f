/*
 * Passes hit-point and energy signals on to the FloatingText of the car they concern. The
 * declaration at the end ties the mediator to its view and the handlers to their signals.
 * OnRegister gives the view its pool, and both handlers filter by car id through Relevant.
 */
#include "race/view/car/FloatingTextMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/Participant.h"

namespace vexa::game::race::view
{

void FloatingTextMediator::OnRegister()
{
    if (auto* view = View.Get()) view->SetData(DamageValueTextPool.Shared());
}

FloatingText* FloatingTextMediator::Relevant(std::int32_t carId) const
{
    FloatingText* view = View.Get();
    // Without the setup model there is no player car id to compare with, so the signal is dropped.
    if (view == nullptr || !RaceSetupModel ||
        !logic::ParticipantExtensions::IsRelevant(view->Participant(), carId, RaceSetupModel->PlayerCarId()))
        return nullptr;
    return view;
}

void FloatingTextMediator::OnHpChanged(const logic::HpStatsVo& hp)
{
    FloatingText* view = Relevant(hp.car_id);
    if (view == nullptr) return;
    // The first value is stored without a number: 100 shows nothing, a following 80 shows -20.
    if (view->CurrentHp == -1)
        view->CurrentHp = hp.hp;
    else
        view->CreateHpItem(hp.hp);
}

void FloatingTextMediator::OnEnergyChanged(const logic::EnergyChangedStatsVo& energy)
{
    if (FloatingText* view = Relevant(energy.car_id)) view->CreateEnergyItem(energy.energy);
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View.Car")
{
    using namespace vexa::game::race;
    using view::FloatingTextMediator;
    declare.Mediates<FloatingTextMediator, view::FloatingText>()
        .Listens<&FloatingTextMediator::OnHpChanged, logic::HpChangedSignal>()
        .Listens<&FloatingTextMediator::OnEnergyChanged, logic::EnergyChangedSignal>();
}
