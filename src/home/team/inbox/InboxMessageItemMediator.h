#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/team/inbox/InboxMessageItem.h"
#include "platform/core/GameObject.h"
#include "platform/device/IUrlOpener.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::team
{

// Turns an inbox row's buttons into the message's action: accept or decline the offer, show a news link in
// the news dialog, or open another link in the browser (web addresses only). Accepting a team invitation
// while in a team first asks whether to leave it.
class InboxMessageItemMediator : public ScreenMediator<InboxMessageItem>
{
public:
    vexa::platform::Inject<shell::AcceptMessageActionSignal> AcceptMessageActionSignal{this};
    vexa::platform::Inject<shell::DeclineMessageActionSignal> DeclineMessageActionSignal{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<vexa::platform::IUrlOpener> UrlOpener{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

private:
    void OnAccept();
    void OnDecline();
};

}  // namespace vexa::game::home::team
