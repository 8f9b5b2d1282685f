#pragma once

#include "data/MainSignals.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/GameObject.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace vexa::game::home::progression
{

// The buttons both toolbox popups share: opening now for antimatter, and the two video boosts.
class ToolboxPopupActions
{
public:
    // The slot index a popup was opened with, or none for anything but one of the four slots.
    static std::optional<int> SlotIndexOf(const std::any& data);
    // Opens the box for `skipCost`, or, when the bank holds less antimatter, asks for the shortfall dialog;
    // `onShortfallClosed` hears how that dialog closed.
    static void OpenNow(const ToolboxSlotEntity& slot, std::int32_t skipCost, const IEntityModel* account,
                        IDialogManager* dialogs, vexa::platform::GameObject* contextView,
                        shell::OpenToolboxSignal* openToolbox, ModalCloseCallback onShortfallClosed);
    // Asks for the boost's video while the slot has boosts of that kind left, else tells the player why not.
    // True when the video was asked for.
    static bool Boost(const ToolboxSlotEntity& slot, std::string_view boostType, const IEntityModel* gameData,
                      shell::ShowAdSaleVideoSignal* showVideo,
                      ::vexa::game::ShowFloatingInfoSignal* showInfo);
};

}  // namespace vexa::game::home::progression
