#include "app/linking/SetFacebookEmailCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "framework/views/OwnerLife.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"

#include <memory>
#include <string>

namespace vexa::game::linking
{

void SetFacebookEmailCommand::Execute()
{
    const auto profile = FacebookService ? FacebookService->GetProfile() : nullptr;
    if (profile == nullptr) return;
    Retain();
    profile->Then(WhileAlive(this, [this](const nlohmann::json& result) { OnProfile(result); }))
        .Fail(WhileAlive(this, [this](const std::string&) {
            if (IsRetained()) Release();
        }));
}

void SetFacebookEmailCommand::OnProfile(const nlohmann::json& profile)
{
    if (!IsRetained()) return;
    const auto email = profile.is_object() ? profile.find("email") : profile.end();
    if (email != profile.end() && email->is_string() && !email->get<std::string>().empty())
    {
        BlockInput = false;
        CallParameters parameters = CallParameters::object();
        parameters[std::string(EntityParamKeys::FacebookEmail)] = email->get<std::string>();
        // The call keeps the command until its reply.
        Call(ApiCalls::SetFacebookEmail, parameters);
        return;
    }
    Release();
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Linking")
{
    declare.Fires<SetFacebookEmailSignal, SetFacebookEmailCommand>(
        vexa::platform::CommandOptions::CrossContext);
}

}  // namespace vexa::game::linking
