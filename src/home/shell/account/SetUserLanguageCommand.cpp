/*
 * Turns a chosen language index into a server call and stores what comes back. Execute checks the
 * index against the configured languages and sends the tag; OnCompleted then puts the returned
 * addresses into the same game data model the languages were read from.
 */
#include "home/shell/account/SetUserLanguageCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void SetUserLanguageCommand::Execute()
{
    const auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    const std::int32_t index = *LanguageIndex;
    // A missing configuration is handled like a bad index. With three languages, 0 to 2 pass,
    // while -1 and 3 are logged and dropped.
    if (!config || index < 0 || index >= static_cast<std::int32_t>(config->languages.size()))
    {
        NLog::LogWarning("settings: language " + std::to_string(index) + " is not among the configured ones");
        return;
    }
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::Language)] = config->languages[static_cast<std::size_t>(index)];
    Call(ApiCalls::SetUserLanguage, parameters);
}

void SetUserLanguageCommand::OnCompleted(const EntityList& entities)
{
    // A reply without addresses keeps the ones stored.
    if (auto urls = entities.GetElement<UrlConfigEntity>(); urls && GameDataModel)
        GameDataModel->AddOrUpdate<UrlConfigEntity>(urls);
    // The base completion runs last, when the new addresses are already stored.
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home::shell;
    declare.Fires<SetUserLanguageSignal, SetUserLanguageCommand>();
}
