#include "app/linking/SetGameServiceIdCommand.h"

#include "data/rows/AccountRows.h"
#include "data/api/ApiCalls.h"
#include "data/services/CryptoService.h"
#include "data/api/EntityParamKeys.h"
#include "framework/NLog.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"

namespace vexa::game::linking
{

SetGameServicePlayerIdVo SetGameServiceIdCommand::Request() const
{
    const std::shared_ptr<SetGameServicePlayerIdVo>& vo = *Vo;
    return vo ? *vo : SetGameServicePlayerIdVo{};
}

void SetGameServiceIdCommand::CallWithId(std::string_view path, std::string_view idKey)
{
    const SetGameServicePlayerIdVo request = Request();
    CallParameters parameters = CallParameters::object();
    if (!request.PlayerId.empty())
    {
        const auto crypto = ServiceLocator ? ServiceLocator->Get<CryptoService>() : nullptr;
        const std::optional<std::string> hash = crypto ? crypto->Hash(request.PlayerId) : std::nullopt;
        if (!hash)
        {
            NLog::LogErrorFormat("The {0} link is not sent: the player id cannot be hashed.", Service);
            OnFailed(nullptr);
            return;
        }
        parameters[std::string(idKey)] = *hash;
        parameters[std::string(EntityParamKeys::DisplayName)] = request.DisplayName;
    }
    if (!request.DeviceId.empty()) parameters[std::string(EntityParamKeys::DeviceId)] = request.DeviceId;
    Call(path, parameters);
}

void SetGameServiceIdCommand::OnFailed(const EntityList* entities)
{
    const auto exception = RowOf<AccountingExceptionEntity>(entities);
    if (exception != nullptr && exception->code == AccountingExceptionEntity::StatusOverrideAccount)
    {
        if (Service == FacebookServiceName)
        {
            if (AskForFacebookAccountOverrideSignal)
                AskForFacebookAccountOverrideSignal->Dispatch(Request().PlayerId);
        }
        else if (AskForAccountOverrideSignal)
        {
            AskForAccountOverrideSignal->Dispatch();
        }
    }
    RemoteCommand::OnFailed(entities);
}

void SetGameServiceIdCommand::OnCompleted(const EntityList& entities)
{
    const bool linked = !Request().PlayerId.empty();
    if (Service == FacebookServiceName)
    {
        if (FacebookStatusChanged) FacebookStatusChanged->Dispatch(linked);
    }
    else
    {
        if (GameServiceStatusChanged) GameServiceStatusChanged->Dispatch(linked);
        if (SettingsVo) SettingsVo->UseGameService = linked;
    }
    if (SaveSettingsSignal) SaveSettingsSignal->Dispatch();
    RemoteCommand::OnCompleted(entities);
}

void SetFacebookIdCommand::Execute()
{
    Service = FacebookServiceName;
    CallWithId(ApiCalls::SetFacebookId, EntityParamKeys::FacebookId);
}

void SetGooglePlayPlayerIdCommand::Execute()
{
    Service = "Google Play";
    CallWithId(ApiCalls::SetGooglePlayPlayerId, EntityParamKeys::GooglePlayPlayerId);
}

void SetGameCenterPlayerIdCommand::Execute()
{
    Service = "GameCenter";
    CallWithId(ApiCalls::SetGameCenterPlayerId, EntityParamKeys::GameCenterPlayerId);
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Linking")
{
    using vexa::platform::CommandOptions;
    declare.Fires<SetFacebookIdSignal, SetFacebookIdCommand>(CommandOptions::CrossContext);
    declare.Fires<SetGameServicePlayerIdSignal, SetGooglePlayPlayerIdCommand>(CommandOptions::CrossContext);
}

}  // namespace vexa::game::linking
