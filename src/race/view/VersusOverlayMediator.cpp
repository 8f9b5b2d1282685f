#include "race/view/VersusOverlayMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/tween/Tweens.h"

#include <any>
#include <memory>

namespace vexa::game::race::view
{

void VersusOverlayMediator::OnRegister()
{
    VersusOverlay* view = View.Get();
    if (view == nullptr) return;
    bool startAtOnce = false;
    if (OverlayManager)
        if (const std::any data = OverlayManager->RetrieveDataForId(Scenes::VersusOverlay);
            const bool* flag = std::any_cast<bool>(&data))
            startAtOnce = *flag;

    VersusOverlay::Side player;
    VersusOverlay::Side opponent;
    auto user = RowOf<UserEntity>(AccountModel);
    if (RaceSetupModel)
        for (const auto& row : RaceSetupModel->GetElements<RaceSubscriptionEntity>())
        {
            auto subscription = std::static_pointer_cast<RaceSubscriptionEntity>(row);
            const bool own = user && subscription->user && subscription->user->id == user->id;
            VersusOverlay::Side& side = own ? player : opponent;
            side.Name = subscription->user ? subscription->user->name : std::string();
            side.Team = subscription->team ? subscription->team->name : std::string();
        }
    view->SetData(player, opponent, startAtOnce);
    auto race = RowOf<RaceEntity>(RaceSetupModel);
    if (race && race->type == "pvp" && Device) Device->Vibrate();

    if (startAtOnce)
    {
        if (SwitchContextSignal) SwitchContextSignal->Dispatch(Scenes::Race);
        return;
    }
    vexa::platform::Tweens::DelayedCall(&view->GetGameObject(), DriveInSeconds, WhileAlive(this, [this] {
        if (auto* overlay = View.Get()) overlay->ShowCars();
        if (SwitchContextSignal) SwitchContextSignal->Dispatch(Scenes::Race);
    }));
}

}  // namespace vexa::game::race::view

// Shown between the Home and the race, outside both: the Main context mediates it.
VEXA_IOC_DECLARE("VEXA.Game.Main.Race.View")
{
    using namespace vexa::game::race::view;
    declare.Mediates<VersusOverlayMediator, VersusOverlay>();
}
