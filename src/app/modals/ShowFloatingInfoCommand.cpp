/*
 * Puts the message of a ShowFloatingInfoSignal on the floating info object. The handle is static,
 * so separate command instances share one lookup and search by tag again only when the cached
 * object is gone or going.
 */
#include "app/modals/ShowFloatingInfoCommand.h"

#include "data/MainSignals.h"
#include "framework/NLog.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::modals
{

vexa::platform::Handle<FloatingInfo> ShowFloatingInfoCommand::_floatingInfo;

void ShowFloatingInfoCommand::Execute()
{
    FloatingInfo* floatingInfo = _floatingInfo.Get();
    // A component can still be reachable while it or its object is being destroyed, so both are
    // tested before the cached one is reused.
    if (floatingInfo == nullptr || floatingInfo->IsDestroying() ||
        floatingInfo->GetGameObject().IsDestroying())
    {
        vexa::platform::GameObject* tagged = vexa::platform::GameObject::FindWithTag(FloatingInfo::Tag);
        floatingInfo = tagged != nullptr ? tagged->GetComponent<FloatingInfo>() : nullptr;
        // A failed search stores null, which makes the next message search again, so a floating
        // info that appears later is found.
        _floatingInfo = floatingInfo;
    }
    if (floatingInfo == nullptr)
    {
        NLog::LogWarningFormat("No floating info is on screen; message dropped: {0}", *Message);
        return;
    }
    floatingInfo->ShowMessage(*Message);
}

}  // namespace vexa::game::modals

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    using namespace vexa::game;
    declare.Fires<ShowFloatingInfoSignal, modals::ShowFloatingInfoCommand>(
        vexa::platform::CommandOptions::CrossContext);
}
