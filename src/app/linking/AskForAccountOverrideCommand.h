#pragma once

#include "data/api/GameCommand.h"
#include "data/MainSignals.h"
#include "framework/views/ModalManagers.h"
#include "platform/device/IGameServiceSignIn.h"
#include "platform/device/IPreferences.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <string>
#include <string_view>

namespace vexa::game::linking
{

// Asks whether the game-service link may override the account it is connected to already; on yes the link
// goes again with the device id, which carries the consent.
class AskForAccountOverrideCommand : public GameCommand
{
public:
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<vexa::game::SetGameServicePlayerIdSignal> SetGameServicePlayerIdSignal{this};
    vexa::platform::Inject<vexa::platform::IGameServiceSignIn> GameServiceSignIn{this};
    vexa::platform::Inject<vexa::platform::IPreferences> Preferences{this};

    void Execute() override;

protected:
    // The service named in the question.
    virtual std::string_view ServiceName() const { return "Google Play"; }
    virtual void Resend(const std::string& deviceId);

private:
    void OnClosed(const ModalResult& returnValue);
};

// The same question for the social network; the id in clear comes with the signal, for the resend.
class AskForFacebookAccountOverrideCommand final : public AskForAccountOverrideCommand
{
public:
    vexa::platform::Payload<std::string> PlayerId{this};
    vexa::platform::Inject<vexa::game::SetFacebookIdSignal> SetFacebookIdSignal{this};

protected:
    std::string_view ServiceName() const override { return "Facebook"; }
    void Resend(const std::string& deviceId) override;
};

}  // namespace vexa::game::linking
