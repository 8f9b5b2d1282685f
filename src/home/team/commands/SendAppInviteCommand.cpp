/*
 * Builds an invite from two stored rows, the user and the address configuration, and passes it to
 * the platform's share sheet without a remote call. A missing row only leaves its part of the
 * invite out, while a missing share sheet ends the command with a logged error.
 */
#include "home/team/commands/SendAppInviteCommand.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ServerLinkOpener.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void SendAppInviteCommand::Execute()
{
    if (!ShareSheet)
    {
        NLog::LogError("The invite cannot be shared: no share sheet is bound.");
        return;
    }
    const auto user = RowOf<UserEntity>(AccountDataModel);
    const auto urls = RowOf<UrlConfigEntity>(GameDataModel);
    vexa::platform::ShareContent content;
    content.Text =
        Translator::Format(Translator::GetTranslation().text_share_invite, user != nullptr ? user->name : "");
    const std::string link = urls != nullptr ? urls->invite : std::string();
    // A missing or empty address gives no warning; only a non-empty one that fails the check is
    // logged.
    if (ServerLinkOpener::IsWebAddress(link))
        content.Link = link;
    else if (!link.empty())
        NLog::LogWarning(
            "The invite goes out without its link: the server's invite address is no web address.");
    // The callback ignores the result, so a cancelled share is handled like a completed one.
    ShareSheet->Share(content, [](vexa::platform::ShareResult) {});
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::SendAppInviteSignal, team::SendAppInviteCommand>();
}
