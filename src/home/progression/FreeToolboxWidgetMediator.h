/*
 * Declares the link between the account's free toolbox slot and its widget. The injected models
 * supply the slot and the time, and the signals carry a click onwards.
 */
#pragma once

#include "data/MainSignals.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/FreeToolboxWidget.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::progression
{

// Follows the account's free toolbox slot on its widget and opens the box on a tap once it is openable.
class FreeToolboxWidgetMediator : public ScreenMediator<FreeToolboxWidget>
{
public:
    // A translation key, not the text itself; it is translated at the click.
    static constexpr std::string_view NotReadyText = "text_free_toolbox_info";

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::OpenToolboxSignal> OpenToolboxSignal{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<::vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};

    void OnRegister() override;
    void OnRemove() override;

    // Takes any slot's notification and ignores null rows and those of other types. It may be
    // called repeatedly: each accepted call first stops the running countdown.
    void OnToolboxSlotChanged(std::shared_ptr<ToolboxSlotEntity> toolboxSlot);

private:
    void OnClicked();
    std::shared_ptr<ToolboxSlotEntity> FreeSlot() const;
    void StopCountdown();
    DateTime ServerTime() const;

    // The running countdown's timer, or 0 for none. Every timer started must be stored here, as
    // this id is the only way to remove it.
    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::progression
