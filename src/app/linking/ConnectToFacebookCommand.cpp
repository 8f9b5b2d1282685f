/*
 * Logs in to Facebook and brings the account's link into line with the outcome. OnConnected
 * compares the login result with the stored link flag, dispatches a link, an unlink or nothing,
 * and releases the command, which also drops its subscription.
 */
#include "app/linking/ConnectToFacebookCommand.h"

#include "data/rows/AccountRows.h"
#include "data/MainValueObjects.h"
#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"

#include <memory>

namespace vexa::game::linking
{

void ConnectToFacebookCommand::Execute()
{
    if (!FacebookService)
    {
        NLog::LogError("The social network cannot be connected: no social-network service is bound.");
        return;
    }
    // Retain and the listener both come before Connect: an answer given inside that call would
    // otherwise be missed, or dropped by the IsRetained check.
    Retain();
    _onConnected = FacebookService->OnConnected().AddListener(
        WhileAlive(this, [this](bool success, const std::string& userId) { OnConnected(success, userId); }));
    FacebookService->Connect();
}

void ConnectToFacebookCommand::OnConnected(bool success, const std::string& userId)
{
    if (!IsRetained()) return;
    const auto accounting = RowOf<AccountingEntity>(AccountModel);
    // A missing account row counts as not linked, so a successful login then sends the link.
    const bool linked = accounting != nullptr && accounting->v_facebook;
    if (SetFacebookIdSignal)
    {
        if (success && !linked)
        {
            auto link = std::make_shared<SetGameServicePlayerIdVo>();
            link->PlayerId = userId;
            SetFacebookIdSignal->Dispatch(link);
        }
        else if (!success && linked)
        {
            // The empty player id asks for the unlink.
            SetFacebookIdSignal->Dispatch(std::make_shared<SetGameServicePlayerIdVo>());
        }
    }
    Release();
}

void ConnectToFacebookCommand::Release()
{
    _onConnected.Disconnect();
    GameCommand::Release();
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Linking")
{
    declare.Fires<ConnectToFacebookSignal, ConnectToFacebookCommand>(
        vexa::platform::CommandOptions::CrossContext);
}

}  // namespace vexa::game::linking
