#pragma once

#include "framework/views/ScreenMediator.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/IPool.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/car/FloatingText.h"

namespace vexa::game::race::view
{

// Feeds one car's floating numbers: its hit-point changes (after the first value) and its energy changes.
class FloatingTextMediator : public ScreenMediator<FloatingText>
{
public:
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<FloatingText::GameObjectPool> DamageValueTextPool{
        this, logic::RaceElement::DamageValueText};

    void OnRegister() override;
    void OnHpChanged(const logic::HpStatsVo& hp);
    void OnEnergyChanged(const logic::EnergyChangedStatsVo& energy);

private:
    FloatingText* Relevant(std::int32_t carId) const;
};

}  // namespace vexa::game::race::view
