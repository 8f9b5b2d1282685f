/*
 * Takes the link left for the news scene in the dialog manager and hands it to the view with the
 * URL opener.
 */
#include "home/shell/info/StartUpNewsDialogMediator.h"

#include "framework/Scenes.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::shell
{

void StartUpNewsDialogMediator::OnRegister()
{
    DialogMediator::OnRegister();
    StartUpNewsDialog* view = View.Get();
    if (view == nullptr) return;
    view->HideBackButton();
    const std::any data =
        DialogManager ? DialogManager->RetrieveDataForId(Scenes::StartUpNewsDialog) : std::any{};
    // The pointer form of any_cast gives null instead of throwing, so absent data or another type
    // ends as an empty link.
    const auto* link = std::any_cast<std::string>(&data);
    view->SetData(link != nullptr ? *link : std::string(), UrlOpener.Get());
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    declare.Mediates<StartUpNewsDialogMediator, StartUpNewsDialog>();
}
