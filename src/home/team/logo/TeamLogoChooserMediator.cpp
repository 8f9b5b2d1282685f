/*
 * Feeds the logo dialog and takes its result back. On registration the logo handed over with the
 * dialog is read and put into the view, and then the view's two events are listened to. A tap on a
 * swatch opens the colour popup, whose result goes back to that swatch through the view.
 * Submitting reads the logo from the view and closes with it.
 */
#include "home/team/logo/TeamLogoChooserMediator.h"

#include "framework/Scenes.h"
#include "framework/views/ColorConstants.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <memory>

namespace vexa::game::home::team
{

void TeamLogoChooserMediator::OnRegister()
{
    DialogMediator::OnRegister();
    TeamLogoChooserDialog* view = View.Get();
    if (view == nullptr) return;
    shell::TeamLogoVo logo;
    // The data is kept in a local because the casts below return pointers into it. Without a
    // dialog manager it is empty, both casts fail and the default logo is shown.
    const std::any data =
        DialogManager ? DialogManager->RetrieveDataForId(Scenes::TeamLogoChooserDialog) : std::any{};
    if (const auto* given = std::any_cast<shell::TeamLogoVo>(&data))
        logo = *given;
    else if (const auto* shared = std::any_cast<std::shared_ptr<shell::TeamLogoVo>>(&data); shared && *shared)
        logo = **shared;
    view->SetData(logo.LogoIndex, logo.BackgroundColorIndex, logo.ForegroundColorIndex, AssetManager.Get(),
                  0);
    Listen(view->OnChooseColor, &TeamLogoChooserMediator::ChooseColor);
    Listen(view->OnSubmit, &TeamLogoChooserMediator::Submit);
}

void TeamLogoChooserMediator::ChooseColor(ClickableImage* swatch, TeamLogoChooserDialog::LogoColor which)
{
    if (!PopupManager || swatch == nullptr) return;
    _colorPopupOpen = true;
    // The callback carries which swatch was tapped, so the result lands on the right one. A result
    // that holds no colour leaves the swatch unchanged.
    PopupManager->Show(Scenes::ColorChooserPopup, ContextView.Get(), &swatch->GetGameObject(),
                       swatch->GetColor(), WhileAlive(this, [this, which](const ModalResult& result) {
                           _colorPopupOpen = false;
                           const auto* color = std::any_cast<vexa::platform::Color>(&result);
                           if (TeamLogoChooserDialog* dialog = View.Get();
                               dialog != nullptr && color != nullptr)
                               dialog->ChangeColor(*color, which);
                       }));
}

void TeamLogoChooserMediator::Submit()
{
    const TeamLogoChooserDialog* view = View.Get();
    if (view == nullptr) return;
    shell::TeamLogoVo chosen;
    chosen.LogoIndex = view->LogoIndex();
    // The swatches hold colours while the logo is passed on by palette index, so both are
    // converted back here.
    chosen.BackgroundColorIndex = ColorConstants::GetIndexForColor(view->BackgroundColor());
    chosen.ForegroundColorIndex = ColorConstants::GetIndexForColor(view->ForegroundColor());
    Close(chosen, false);
}

void TeamLogoChooserMediator::OnClosing()
{
    if (_colorPopupOpen && PopupManager) PopupManager->Close({});
    _colorPopupOpen = false;
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<TeamLogoChooserMediator, TeamLogoChooserDialog>();
}
