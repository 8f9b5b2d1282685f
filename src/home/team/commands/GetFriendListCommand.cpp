/*
 * Requests the friends list in one or two steps: the social network's hashes first where they can
 * be read, then the server call. Every path meets in CallWith, and the reply's entries go out
 * through the deliver signal.
 */
#include "home/team/commands/GetFriendListCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/AccountRows.h"
#include "framework/views/OwnerLife.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void GetFriendListCommand::Execute()
{
    if (!FacebookService || !FacebookService->IsLoggedIn() || !FacebookService->CanLoadFriends())
    {
        CallWith(nullptr);
        return;
    }
    // Execute returns before the promise answers; retaining keeps the command in use until then.
    Retain();
    _promise = FacebookService->GetFriends();
    if (_promise == nullptr)
    {
        CallWith(nullptr);
        return;
    }
    // An answer arriving after the command is destroyed or released must not start a call.
    _promise->Then(WhileAlive(this, [this](const std::vector<std::string>& hashes) {
        if (IsRetained()) CallWith(&hashes);
    }));
    _promise->Fail(WhileAlive(this, [this](const std::string&) {
        if (IsRetained()) CallWith(nullptr);
    }));
}

void GetFriendListCommand::CallWith(const std::vector<std::string>* hashes)
{
    // A pointer tells the two cases apart: null sends null, an empty list sends an empty array.
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::FacebookIds)] =
        hashes != nullptr ? CallParameters(*hashes) : nullptr;
    Call(ApiCalls::GetFriendList, parameters);
}

void GetFriendListCommand::OnCompleted(const EntityList& entities)
{
    if (DeliverFriendListSignal)
        DeliverFriendListSignal->Dispatch(entities.OfType<ResultFriendListEntryEntity>());
    RemoteCommand::OnCompleted(entities);
}

void GetFriendListCommand::Release()
{
    // Drops the callbacks before the promise is let go.
    if (_promise != nullptr) _promise->RemoveAllListeners();
    _promise = nullptr;
    RemoteCommand::Release();
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetFriendListSignal, team::GetFriendListCommand>();
}
