#include "home/shell/ViewControllerMediator.h"

#include "data/MainSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void ViewControllerMediator::OnSetHomeViewVisibility(bool show)
{
    ViewController* view = View.Get();
    if (view == nullptr) return;
    if (show)
        view->FadeIn(FadeSeconds);
    else
        view->FadeOut(FadeSeconds);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    declare.Mediates<home::shell::ViewControllerMediator, home::shell::ViewController>();
    declare.Listens<&home::shell::ViewControllerMediator::OnSetHomeViewVisibility,
                    SetMainViewVisibilitySignal>();
}
