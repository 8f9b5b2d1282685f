/*
 * Passes the season configuration to the dialog once, on registration, and closes the dialog when
 * its button is clicked. A row that arrives later is not picked up.
 */
#include "app/modals/SeasonStartInfoMediator.h"

#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <memory>

namespace vexa::game::modals
{

void SeasonStartInfoMediator::OnRegister()
{
    DialogMediator::OnRegister();
    SeasonStartInfoDialog* view = View.Get();
    if (view == nullptr) return;
    std::shared_ptr<SeasonConfigEntity> season = RowOf<SeasonConfigEntity>(GameDataModel);
    if (season != nullptr)
        view->SetData(season->start_trophy_threshold, season->trophy_reset, season->trophy_reset_max);
    else
        NLog::LogWarning("The season dialog opened before the season configuration arrived.");
    // Listening comes after both branches, so the dialog can be closed even when the configuration
    // is absent. WhileAlive ties the callback to this mediator, which the lambda captures as a raw
    // pointer.
    Listen(view->OnGotIt(), WhileAlive(this, [this] { OnGotIt(); }));
}

void SeasonStartInfoMediator::OnGotIt() { Close(); }

}  // namespace vexa::game::modals

VEXA_IOC_DECLARE("VEXA.Game.Main.View")
{
    using namespace vexa::game;
    declare.Mediates<modals::SeasonStartInfoMediator, modals::SeasonStartInfoDialog>();
}
