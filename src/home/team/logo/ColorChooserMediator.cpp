/*
 * Sets up the colour popup from the data and position held by the popup manager, then waits for a
 * choice to close with.
 */
#include "home/team/logo/ColorChooserMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void ColorChooserMediator::OnRegister()
{
    PopupMediator::OnRegister();
    ColorChooserPopup* view = View.Get();
    if (view == nullptr || !PopupManager) return;
    const std::any data = PopupManager->RetrieveData();
    // The pointer form of any_cast gives null for empty or differently typed data instead of
    // throwing, so the popup then keeps its default colour.
    if (const auto* color = std::any_cast<vexa::platform::Color>(&data)) view->SetColor(*color);
    view->PlaceAt(PopupManager->GetContextPosition());
    Listen(view->OnChange, WhileAlive(this, [this](const vexa::platform::Color& color) { Close(color); }));
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<ColorChooserMediator, ColorChooserPopup>();
}
