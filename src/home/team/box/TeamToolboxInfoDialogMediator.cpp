/*
 * Gives the team box's rules dialog its description when registered and closes it on the got-it
 * button.
 */
#include "home/team/box/TeamToolboxInfoDialogMediator.h"

#include "framework/localisation/Translator.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void TeamToolboxInfoDialogMediator::OnRegister()
{
    // The base registers first; the description and the button need a view, so without one nothing
    // more is set up.
    DialogMediator::OnRegister();
    TeamToolboxInfoDialog* view = View.Get();
    if (view == nullptr) return;
    view->SetDescription(Translator::Format(Translator::GetTranslation().text_team_toolbox_descr));
    Listen(view->OnGotIt(), [this] { Close(ModalResult{}, false); });
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<TeamToolboxInfoDialogMediator, TeamToolboxInfoDialog>();
}
