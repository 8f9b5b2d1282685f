/*
 * Fills a challenge row from its stream entity and answers a tap on accept, either with a signal
 * that carries the row's id or with a dialog saying that races are switched off.
 */
#include "home/team/stream/TeamStreamFriendlyBattleRequestItemViewMediator.h"

#include "data/MainValueObjects.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/localisation/Translator.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void TeamStreamFriendlyBattleRequestItemViewMediator::Fill(TeamStreamFriendlyBattleRequestItemView& view)
{
    const auto row = RowAs<TeamStreamFriendlyBattleRequestEntity>();
    if (row == nullptr) return;
    // Fill runs again when the view gets another item; the flag prevents a second listener, which
    // would handle one tap twice.
    if (!_listensToAccept)
    {
        _listensToAccept = true;
        Listen(view.OnAccept, &TeamStreamFriendlyBattleRequestItemViewMediator::OnAccept);
    }
    view.SetData(row->user->name, row->race_mode, IsOwn(*row));
}

void TeamStreamFriendlyBattleRequestItemViewMediator::UpdateLocalization()
{
    // Without an item SetData has had nothing to store, so there are no texts to refresh.
    if (auto* view = View.Get(); view != nullptr && view->Item != nullptr) view->UpdateLocalization();
}

void TeamStreamFriendlyBattleRequestItemViewMediator::OnAccept()
{
    // The row is read at the tap, so the id belongs to the item shown at that moment.
    const auto row = RowAs<TeamStreamFriendlyBattleRequestEntity>();
    if (row == nullptr) return;
    const auto status = RowOf<ZentravoxEntity>(AccountModel);
    // A missing account row counts as races switched off and leads to the dialog.
    if (status != nullptr && status->races_active)
    {
        if (AcceptFriendlyTeamBattleSignal) AcceptFriendlyTeamBattleSignal->Dispatch(row->id);
        return;
    }
    const LanguageAsset& texts = Translator::GetTranslation();
    if (DialogManager)
        DialogManager->Show(
            {.SceneId = Scenes::ConfirmationDialog,
             .Data = ConfirmationDialogVo{texts.label_races_deactivated, texts.text_races_deactivated,
                                          Translator::ToUpper(texts.label_ok), ""}});
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare
        .Mediates<TeamStreamFriendlyBattleRequestItemViewMediator, TeamStreamFriendlyBattleRequestItemView>();
}
