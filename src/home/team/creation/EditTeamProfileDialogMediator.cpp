/*
 * Connects the team edit dialog to the stored team and to the signal that carries an edit.
 * Registration fills the view from the team and configuration rows and copies the team's logo
 * indices into a value object held here, because the view only draws the logo. The logo chooser
 * receives that object and may replace it. Saving joins it with the form's fields, dispatches the
 * result and closes.
 */
#include "home/team/creation/EditTeamProfileDialogMediator.h"

#include "data/rows/TeamRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/team/creation/TeamCreationForm.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void EditTeamProfileDialogMediator::OnRegister()
{
    DialogMediator::OnRegister();
    EditTeamProfileDialog* view = View.Get();
    if (view == nullptr) return;
    const auto team = RowOf<TeamEntity>(TeamModel);
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    // Both rows are needed: one holds the values to edit, the other the limits and options.
    // Returning here also leaves the view's events without listeners.
    if (team == nullptr || config == nullptr)
    {
        NLog::LogWarning("The team edit opened without the team or its configuration; it closes.");
        Close(ModalResult{}, false);
        return;
    }
    // The two layers come from the logo index, the override from an index of its own. Without an
    // asset manager all three are empty, and the missing override leaves the logo button visible.
    view->SetData(*team, AssetManager ? AssetManager->GetTeamLogoL1(team->LogoIndex) : std::nullopt,
                  AssetManager ? AssetManager->GetTeamLogoL2(team->LogoIndex) : std::nullopt, *config,
                  AssetManager ? AssetManager->GetTeamLogoOverride(team->LogoOverrideIndex) : std::nullopt);
    // Starting from the team's own logo means that a save without a visit to the chooser sends the
    // same three values back.
    _logoVo.LogoIndex = team->LogoIndex;
    _logoVo.BackgroundColorIndex = team->BackgroundColorIndex;
    _logoVo.ForegroundColorIndex = team->ForegroundColorIndex;
    Listen(view->OnSave, &EditTeamProfileDialogMediator::OnSave);
    Listen(view->OnSelectLogo, &EditTeamProfileDialogMediator::OnSelectLogo);
}

void EditTeamProfileDialogMediator::OnSelectLogo()
{
    if (!DialogManager) return;
    // The callback captures `this` and runs only when the chooser closes, so WhileAlive ties it to
    // this mediator's life.
    DialogManager->Show({.SceneId = Scenes::TeamLogoChooserDialog,
                         .ContextView = ContextView.Get(),
                         .Data = _logoVo,
                         .OnClosed = WhileAlive(this, [this](const ModalResult& result) {
                             // The cast gives null when the result holds no logo, so closing the
                             // chooser without a choice changes nothing. The view is fetched again
                             // because it may have gone in the meantime.
                             const auto* chosen = std::any_cast<shell::TeamLogoVo>(&result);
                             EditTeamProfileDialog* view = View.Get();
                             if (chosen == nullptr || view == nullptr) return;
                             // Stored before the redraw, which reads the new indices, and kept for
                             // the next visit to the chooser and for saving.
                             _logoVo = *chosen;
                             view->UpdateLogo(
                                 AssetManager ? AssetManager->GetTeamLogoL1(_logoVo.LogoIndex) : std::nullopt,
                                 AssetManager ? AssetManager->GetTeamLogoL2(_logoVo.LogoIndex) : std::nullopt,
                                 _logoVo.BackgroundColorIndex, _logoVo.ForegroundColorIndex, std::nullopt);
                         })});
}

void EditTeamProfileDialogMediator::OnSave()
{
    const EditTeamProfileDialog* view = View.Get();
    // Read anew at saving; the stepper indices are resolved against the lists of this row.
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    if (view == nullptr || config == nullptr) return;
    const std::optional<shell::TeamCreationVo> vo =
        TeamCreationForm::Build({.Name = view->TeamName(),
                                 .Description = view->TeamDescription(),
                                 .LocationIndex = view->LocationIndex(),
                                 .TypeIndex = view->TypeIndex(),
                                 .RequirementIndex = view->RequirementIndex()},
                                *config, _logoVo);
    // An index outside its list ends the save here, with nothing sent and the dialog still open.
    if (!vo) return;
    if (EditTeamSignal) EditTeamSignal->Dispatch(*vo);
    Close(ModalResult{}, true);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<EditTeamProfileDialogMediator, EditTeamProfileDialog>();
}
