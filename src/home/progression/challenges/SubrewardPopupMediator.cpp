/*
 * Takes the reward row left with the popup manager, looks up the item template for its reward type
 * and passes both to the view. From then on it waits for a collect signal to close the popup.
 */
#include "home/progression/challenges/SubrewardPopupMediator.h"

#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::progression
{

void SubrewardPopupMediator::OnRegister()
{
    PopupMediator::OnRegister();
    SubrewardPopup* view = View.Get();
    if (view == nullptr || !PopupManager) return;
    std::shared_ptr<ChallengeRewardSlotEntity> entry;
    const std::any data = PopupManager->RetrieveData();
    // The pointer form of any_cast yields null instead of throwing when the data is empty or of
    // another type, so entry then stays null.
    if (const auto* row = std::any_cast<std::shared_ptr<ChallengeRewardSlotEntity>>(&data)) entry = *row;
    const vexa::platform::GameObject* item = entry != nullptr && AssetManager
                                                 ? AssetManager->GetChallengeRewardItem(entry->v_reward->type)
                                                 : nullptr;
    if (entry != nullptr && item == nullptr)
        NLog::LogWarningFormat("No challenge reward item for {0}: the popup shows none",
                               entry->v_reward->type);
    // Runs even without an entry or item, so the popup is still placed under its icon.
    view->SetData(PopupManager->GetContextPosition(), entry, item);
    // The signal's id is ignored: whichever reward is collected, the popup closes.
    if (CollectChallengeRewardSignal)
        Listen(*CollectChallengeRewardSignal,
               WhileAlive(this, [this](std::uint32_t) { Close(ModalResult{true}); }));
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<SubrewardPopupMediator, SubrewardPopup>();
}
