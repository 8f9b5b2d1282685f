/*
 * Holds the stateless decisions behind the toolbox popups' buttons: checking the slot index,
 * comparing the bank with the skip cost, and choosing between a boost video and an explanation.
 * The methods change no rows themselves; they dispatch signals or show a dialog through the
 * pointers they are given. A null signal or dialog manager simply skips that step.
 */
#include "home/progression/ToolboxPopupActions.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "home/progression/ToolboxSlotRules.h"

#include <string>

namespace vexa::game::home::progression
{

std::optional<int> ToolboxPopupActions::SlotIndexOf(const std::any& data)
{
    // The pointer form of any_cast yields null for an empty value or another type instead of
    // throwing. The type must match exactly, so an index stored as std::size_t is rejected too.
    const std::int32_t* index = std::any_cast<std::int32_t>(&data);
    if (index == nullptr || *index < 0 || *index >= ToolboxSlotRules::SlotCount)
    {
        NLog::LogWarning("A toolbox popup was opened without the index of one of the four slots.");
        return std::nullopt;
    }
    return *index;
}

void ToolboxPopupActions::OpenNow(const ToolboxSlotEntity& slot, std::int32_t skipCost,
                                  const IEntityModel* account, IDialogManager* dialogs,
                                  vexa::platform::GameObject* contextView,
                                  shell::OpenToolboxSignal* openToolbox, ModalCloseCallback onShortfallClosed)
{
    // A missing bank row counts as 0 antimatter, so only a box with no cost can then be opened.
    auto bank = RowOf<BankEntity>(account);
    const std::int32_t antimatter = bank != nullptr ? bank->hard : 0;
    // An exact match is enough: 50 antimatter pays a cost of 50, while 49 leads to the shortfall
    // dialog and no opening request.
    if (antimatter < skipCost)
    {
        if (dialogs != nullptr)
            dialogs->Show({.SceneId = Scenes::InsufficientAntimatterDialog,
                           .ContextView = contextView,
                           .OnClosed = std::move(onShortfallClosed),
                           .RenderMode = vexa::platform::RenderMode::ScreenSpaceCamera});
        return;
    }
    // The popup stays until the opening succeeds.
    if (openToolbox != nullptr) openToolbox->Dispatch(slot.id, true, skipCost);
}

bool ToolboxPopupActions::Boost(const ToolboxSlotEntity& slot, std::string_view boostType,
                                const IEntityModel* gameData, shell::ShowAdSaleVideoSignal* showVideo,
                                ::vexa::game::ShowFloatingInfoSignal* showInfo)
{
    // Anything other than the time type is treated as the content boost, both here and when the
    // limit is picked below.
    const bool time = boostType == AdSaleRewardConfigEntity::BoostTypeTime;
    if ((time ? slot.time_reductions : slot.content_boosts) > 0)
    {
        if (showVideo != nullptr) showVideo->Dispatch(slot.id, std::string(boostType));
        return true;
    }
    auto adSale = ToolboxSlotRules::AdSaleConfig(gameData);
    // The number put into the message is the configured limit per slot, not what this slot has
    // left; without a configuration it is 0.
    const std::int32_t most = adSale == nullptr ? 0
                                                : (time ? adSale->num_unlocking_time_reduction_per_slot
                                                        : adSale->num_content_boost_per_slot);
    if (showInfo != nullptr)
        showInfo->Dispatch(Translator::Format(Translator::GetTranslation("text_already_reduced_time"), most));
    return false;
}

}  // namespace vexa::game::home::progression
