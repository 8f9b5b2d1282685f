/*
 * Runs the team creation page: it sets the view up from the configuration, holds the chosen logo
 * and dispatches the signal that creates the team. Pressing create compares the fee with the
 * player's soft balance. Enough leads straight to Send; too little opens a dialog with the missing
 * amount, and only agreement there leads to Send. Either way the form is read at the moment of
 * sending, through CreationData.
 */
#include "home/team/creation/TeamCreationMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/team/creation/TeamCreationForm.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void TeamCreationMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    TeamCreationView* view = View.Get();
    if (view == nullptr) return;
    // The user row only supplies the region to preselect, so the page is set up without it too.
    const auto user = RowOf<UserEntity>(AccountModel);
    // Without a configuration Init is skipped. The view's option lists then stay empty, which
    // keeps its create button disabled whatever is typed.
    if (const auto config = RowOf<TeamConfigEntity>(GameDataModel))
        view->Init(user != nullptr ? user->location : std::string(), config->types,
                   config->min_trophy_requirement, config->locations, config->creation_fee,
                   config->min_name_length, config->max_name_length, config->min_descr_length,
                   config->max_descr_length);
    // A new logo has no design yet: both layers show the no-logo picture.
    view->UpdateLogo(std::nullopt, std::nullopt, _logoVo.BackgroundColorIndex, _logoVo.ForegroundColorIndex,
                     std::nullopt);
    Listen(view->OnCreate, &TeamCreationMediator::OnCreate);
    Listen(view->OnSelectLogo, &TeamCreationMediator::OnSelectLogo);
}

void TeamCreationMediator::OnSelectLogo()
{
    if (!DialogManager) return;
    // The chooser opens with the current choice, so a second visit starts from the logo picked on
    // the first.
    DialogManager->Show({.SceneId = Scenes::TeamLogoChooserDialog,
                         .ContextView = ContextView.Get(),
                         .Data = _logoVo,
                         .OnClosed = WhileAlive(this, [this](const ModalResult& result) {
                             // Null when the chooser closed without handing back a logo; the
                             // earlier choice then stays.
                             const auto* chosen = std::any_cast<shell::TeamLogoVo>(&result);
                             TeamCreationView* view = View.Get();
                             if (chosen == nullptr || view == nullptr) return;
                             // Must come before the redraw, which looks the pictures up by the new
                             // index.
                             _logoVo = *chosen;
                             view->UpdateLogo(
                                 AssetManager ? AssetManager->GetTeamLogoL1(_logoVo.LogoIndex) : std::nullopt,
                                 AssetManager ? AssetManager->GetTeamLogoL2(_logoVo.LogoIndex) : std::nullopt,
                                 _logoVo.BackgroundColorIndex, _logoVo.ForegroundColorIndex, std::nullopt);
                         })});
}

// Gives nothing when the view or the configuration is missing, or when a stepper's index lies
// outside its list.
std::optional<shell::TeamCreationVo> TeamCreationMediator::CreationData() const
{
    const TeamCreationView* view = View.Get();
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    if (view == nullptr || config == nullptr) return std::nullopt;
    return TeamCreationForm::Build({.Name = view->TeamName(),
                                    .Description = view->TeamDescription(),
                                    .LocationIndex = view->LocationIndex(),
                                    .TypeIndex = view->TypeIndex(),
                                    .RequirementIndex = view->RequirementIndex()},
                                   *config, _logoVo);
}

// `compensate` goes out with the signal: false when the balance covers the fee, true once the
// player has agreed to make up the difference.
void TeamCreationMediator::Send(bool compensate)
{
    // Built here and not in OnCreate, so after the credits dialog the fields and the configuration
    // are read as they stand then.
    const std::optional<shell::TeamCreationVo> vo = CreationData();
    if (vo && CreateTeamSignal) CreateTeamSignal->Dispatch(*vo, compensate);
}

void TeamCreationMediator::OnCreate()
{
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    if (config == nullptr) return;
    // A missing bank row counts as a balance of 0, which makes the whole fee missing.
    const auto bank = RowOf<BankEntity>(AccountModel);
    // A fee of 1000 and a balance of 400 leave 600 missing; a balance of 1000 leaves 0 and sends
    // at once. The fee is widened first so that the subtraction runs in 64 bits.
    const std::int64_t missing =
        static_cast<std::int64_t>(config->creation_fee) - (bank != nullptr ? bank->soft : 0);
    if (missing <= 0)
    {
        Send(false);
        return;
    }
    // Without a dialog manager the player can't be asked, so nothing is sent.
    if (!DialogManager) return;
    DialogManager->Show({.SceneId = Scenes::InsufficientCreditsDialog,
                         .ContextView = ContextView.Get(),
                         .Data = static_cast<std::int32_t>(missing),
                         .OnClosed = WhileAlive(this, [this](const ModalResult& result) {
                             // Only a result that holds `true` sends. Closing the dialog with
                             // `false`, or with no bool at all, leaves the page as it was.
                             const auto* agreed = std::any_cast<bool>(&result);
                             if (agreed != nullptr && *agreed) Send(true);
                         })});
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<TeamCreationMediator, TeamCreationView>();
}
