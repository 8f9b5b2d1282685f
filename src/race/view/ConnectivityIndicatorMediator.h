#pragma once

#include "data/services/ILatencyTrackingService.h"
#include "framework/views/ScreenMediator.h"
#include "platform/ioc/Inject.h"
#include "race/logic/RaceEnums.h"
#include "race/view/ConnectivityIndicatorView.h"

namespace vexa::game::race::view
{

// Shows the blinking mark while the race connection is graded slow (yellow) or bad (red) and counts each
// showing for the race's latency report; hides it again when the connection is good.
class ConnectivityIndicatorMediator : public ScreenMediator<ConnectivityIndicatorView>
{
public:
    vexa::platform::Inject<ILatencyTrackingService> LatencyTrackingService{this};

    void OnRegister() override;
    void OnConnectivityStatus(logic::ConnectivityStatus status);
};

}  // namespace vexa::game::race::view
