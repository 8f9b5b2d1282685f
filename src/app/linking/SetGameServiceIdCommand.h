#pragma once

#include "data/services/IServiceLocator.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/api/RemoteCommand.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <memory>
#include <string>
#include <string_view>

namespace vexa::game::linking
{

// Base of the commands that link (or, with an empty player id, unlink) an outside identity. The id leaves
// the device only as its CryptoService hash: without a usable hash nothing is sent and the command fails.
// An answer that the link needs the player's consent asks for it.
class SetGameServiceIdCommand : public RemoteCommand
{
public:
    static constexpr std::string_view FacebookServiceName = "Facebook";

    vexa::platform::Payload<std::shared_ptr<SetGameServicePlayerIdVo>> Vo{this};
    vexa::platform::Inject<vexa::game::AskForAccountOverrideSignal> AskForAccountOverrideSignal{this};
    vexa::platform::Inject<vexa::game::AskForFacebookAccountOverrideSignal>
        AskForFacebookAccountOverrideSignal{this};
    vexa::platform::Inject<vexa::game::GameServiceStatusChanged> GameServiceStatusChanged{this};
    vexa::platform::Inject<vexa::game::FacebookStatusChanged> FacebookStatusChanged{this};
    vexa::platform::Inject<vexa::game::SaveSettingsSignal> SaveSettingsSignal{this};
    vexa::platform::Inject<vexa::game::SettingsVo> SettingsVo{this};
    vexa::platform::Inject<IServiceLocator> ServiceLocator{this};

    // The outside service of the request: "Facebook", "Google Play" or "GameCenter".
    std::string Service;

protected:
    // Sends the request to `path` with the hashed id under `idKey`.
    void CallWithId(std::string_view path, std::string_view idKey);
    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;

    SetGameServicePlayerIdVo Request() const;
};

class SetFacebookIdCommand final : public SetGameServiceIdCommand
{
public:
    void Execute() override;
};

class SetGooglePlayPlayerIdCommand final : public SetGameServiceIdCommand
{
public:
    void Execute() override;
};

// The same command for a Game Center platform; no signal of this build fires it.
class SetGameCenterPlayerIdCommand final : public SetGameServiceIdCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::linking
