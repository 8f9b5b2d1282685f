#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ScreenMediator.h"
#include "home/garage/VisualCarStatView.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::garage
{

// The stat bars show the active car, and follow the garage's car switches.
class VisualCarStatMediator : public ScreenMediator<VisualCarStatView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};

    void OnRegister() override;
    void OnChangeCar(std::shared_ptr<VehicleEntity> entity);
};

}  // namespace vexa::game::home::garage
