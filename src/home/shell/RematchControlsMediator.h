#pragma once

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "home/shell/RematchControlsView.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::shell
{

// Counts down to the rematch against the server clock, sends the player's ready and moves the pager between
// the collection and the garage. Once the server's rematch start is due, the player waits for the opponent.
class RematchControlsMediator : public ScreenMediator<RematchControlsView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<ITimerManager> TimerManager{this};
    vexa::platform::Inject<::vexa::game::ReadyForRematchSignal> ReadyForRematchSignal{this};
    vexa::platform::Inject<::vexa::game::ShowLoadingOverlaySignal> ShowLoadingOverlaySignal{this};
    vexa::platform::Inject<shell::SlideShowSlideToSignal> SlideShowSlideToSignal{this};

    // The rematch start is set and is due at `serverTime`; when it lies ahead the countdown goes on.
    static bool IsWaitingForOpponent(DateTime rematchStart, DateTime serverTime);

    void OnRegister() override;
    void OnRemove() override;
    void OnUserConfigChanged(std::shared_ptr<UserConfigEntity> config);

private:
    void SlideTo(HomeScreens screen, bool animate);

    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::shell
