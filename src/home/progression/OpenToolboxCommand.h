#pragma once

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/api/RemoteCommand.h"
#include "data/services/INotificationService.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "home/progression/ProgressionSignals.h"
#include "home/progression/ToolboxOpening.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IAnalytics.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <string_view>

namespace vexa::game::home::progression
{

// Opens the toolbox of a slot of any kind, for free or at once for antimatter (skip). The opening overlay
// shows first and the server is asked only once it is open; the contents go to the overlay. While one
// opening is under way a further one is dropped before anything is shown, so a second tap can neither
// queue a second overlay nor ask for the box already opened. An opening that brings no contents (refused,
// never sent, or answered without a result) ends the overlay.
class OpenToolboxCommand : public RemoteCommand
{
public:
    static constexpr std::string_view OpenToolboxEvent = "open_toolbox";
    static constexpr std::string_view SkipToolboxOpeningEvent = "skip_toolbox_opening";
    static constexpr std::string_view NormalSlotReminderTag = "notification.normal_slot";
    static constexpr std::string_view LapTokenBoxReminderTag = "notification.unlocked_lap_token_box";
    static constexpr std::string_view LapTokenBoxReminderText = "text_notification_unlocked_lap_token_box";

    vexa::platform::Payload<std::uint32_t> ToolboxSlotId{this};
    vexa::platform::Payload<bool> Skip{this};
    vexa::platform::Payload<std::int32_t> SkipCost{this};

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "ToolboxRewardsOverlay"};
    vexa::platform::Inject<INotificationService> NotificationService{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    vexa::platform::Inject<vexa::platform::IAnalytics> Analytics{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> Device{this};
    vexa::platform::Inject<::vexa::game::ToolboxSlotNotificationSignal> ToolboxSlotNotificationSignal{this};
    vexa::platform::Inject<shell::OpenToolboxRequestCompleteSignal> OpenToolboxRequestCompleteSignal{this};
    vexa::platform::Inject<progression::OpenToolboxRequestFailedSignal> OpenToolboxRequestFailedSignal{this};
    vexa::platform::Inject<ToolboxOpening> Opening{this};

    void Execute() override;
    // Every end of the command, an abort included, ends its opening.
    void Release() override;

protected:
    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;

private:
    void OnOverlayOpened();
    // The overlay asked for gets nothing to show: it closes.
    void EndOverlay();
    void EndOpening();

    bool _holdsOpening = false;
    // The reminder of a normal slot belongs to the slot that was unlocking.
    bool _slotWasUnlocking = false;
};

}  // namespace vexa::game::home::progression
