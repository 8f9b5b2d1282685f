/*
 * Declares the link between the ad-sale row and the free power-up widget; between rows it keeps
 * nothing but the id of the running countdown.
 */
#pragma once

#include "data/MainSignals.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/RewardedVideoWidget.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::progression
{

// Follows the player's ad-sale row on the free power-up widget and asks for a video on a tap.
class RewardedVideoMediator : public ScreenMediator<RewardedVideoWidget>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<shell::ShowAdSaleVideoSignal> ShowAdSaleVideoSignal{this};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};

    void OnRegister() override;
    void OnRemove() override;

    // Applies a row to the widget, replacing any countdown still running; a null row is ignored.
    void OnAdSalesChanged(std::shared_ptr<AdSaleEntity> row);

private:
    void OnShowVideo();
    // May be called with no countdown running, and then just leaves the id at 0.
    void StopCountdown();

    // 0 means that no countdown is running; StopCountdown removes only ids above 0.
    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::progression
