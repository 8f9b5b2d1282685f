/*
 * Carries out the buttons of an inbox message. Decline sends the message's id. Accept depends on
 * the link: a message without one is accepted through its signal, and a team invite may first ask
 * whether the player wants to leave the present team. A message with a link sends no accept
 * signal; its link is checked and then shown in the news dialog or passed to the address opener.
 */
#include "home/team/inbox/InboxMessageItemMediator.h"

#include "data/MainValueObjects.h"
#include "data/rows/AccountRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/ServerLinkOpener.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void InboxMessageItemMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    InboxMessageItem* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnAccept(), &InboxMessageItemMediator::OnAccept);
    Listen(view->OnDecline(), &InboxMessageItemMediator::OnDecline);
}

void InboxMessageItemMediator::OnAccept()
{
    const InboxMessageItem* view = View.Get();
    if (view == nullptr || view->Message() == nullptr) return;
    const MessageEntity& message = *view->Message();
    // Copied because the confirmation closes later, when the row may already hold another message.
    const std::uint32_t id = message.id;
    if (message.link.empty())
    {
        const auto user = RowOf<UserEntity>(AccountModel);
        // Only a player in a team has one to leave.
        if (message.type != "team_invite" || user == nullptr || !user->HasTeam() || !DialogManager)
        {
            if (AcceptMessageActionSignal) AcceptMessageActionSignal->Dispatch(id);
            return;
        }
        const LanguageAsset& texts = Translator::GetTranslation();
        DialogManager->Show(
            {.SceneId = Scenes::ConfirmationDialog,
             .Data = ConfirmationDialogVo{texts.label_leave_team, texts.text_leave_team_confirmation,
                                          Translator::ToUpper(texts.label_ok),
                                          Translator::ToUpper(texts.label_cancel)},
             .OnClosed = WhileAlive(this, [this, id](const ModalResult& result) {
                 // The pointer form of any_cast gives null and does not throw when the result is
                 // empty or no bool, so the invite is accepted only on an explicit true.
                 const bool* yes = std::any_cast<bool>(&result);
                 if (yes != nullptr && *yes && AcceptMessageActionSignal)
                     AcceptMessageActionSignal->Dispatch(id);
             })});
        return;
    }
    // Stands before both ways of following a link, so the news dialog too only gets a link that
    // passed this test. The log line leaves the link itself out.
    if (!ServerLinkOpener::IsWebAddress(message.link))
    {
        NLog::LogWarning("An inbox link was not followed: it is no web address.");
        return;
    }
    // News stays inside the game: the link goes to the dialog as its data, and the address opener
    // is not needed.
    if (message.type == "news")
    {
        if (DialogManager)
            DialogManager->Show({.SceneId = Scenes::StartUpNewsDialog,
                                 .ContextView = ContextView.Get(),
                                 .Data = message.link});
        return;
    }
    // Open takes the opener by dereferencing it, so an unbound one has to be caught before that
    // call.
    if (!UrlOpener)
    {
        NLog::LogError("An inbox link cannot be opened: no address opener is bound.");
        return;
    }
    ServerLinkOpener::Open(*UrlOpener, message.link);
}

void InboxMessageItemMediator::OnDecline()
{
    const InboxMessageItem* view = View.Get();
    // Like accept, this acts on the message the row holds at the tap; without a message nothing is
    // sent.
    if (view != nullptr && view->Message() != nullptr && DeclineMessageActionSignal)
        DeclineMessageActionSignal->Dispatch(view->Message()->id);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<InboxMessageItemMediator, InboxMessageItem>();
}
