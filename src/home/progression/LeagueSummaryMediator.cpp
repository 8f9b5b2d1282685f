/*
 * Opens the league summary with the stored rows and blocks the UI animations meanwhile. OnRegister
 * takes the block, fills the view and listens to its two buttons; closing or removal gives the
 * block back, whichever comes first. One flag makes the close happen at most once, the other pairs
 * the block with a single release.
 */
#include "home/progression/LeagueSummaryMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void LeagueSummaryMediator::OnRegister()
{
    LeagueSummaryOverlay* view = View.Get();
    if (view == nullptr) return;
    if (UiAnimationController)
    {
        UiAnimationController->BlockAnimationForAllTypes();
        _holdsAnimationBlock = true;
    }
    const auto general = RowOf<GeneralConfigEntity>(GameDataModel);
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    const auto raceConfig = RowOf<RaceConfigEntity>(GameDataModel);
    // A missing progression row counts as league 0 and a missing general row as a default
    // configuration; a missing race configuration is passed on as null.
    view->SetData(progression != nullptr ? progression->reward_level : 0,
                  general != nullptr ? *general : GeneralConfigEntity{}, raceConfig.get(), AssetManager.Get(),
                  AccountModel.Get());
    Listen(view->OnClose, &LeagueSummaryMediator::OnClose);
    Listen(view->OnShowRoad, &LeagueSummaryMediator::OnShowRoad);
}

void LeagueSummaryMediator::OnRemove()
{
    // Needed when the view goes away without a tap on either button; after OnClose it does
    // nothing.
    ReleaseAnimationBlock();
    ScreenMediator::OnRemove();
}

void LeagueSummaryMediator::OnClose()
{
    // A second tap would close the next overlay of the queue.
    if (_closed) return;
    _closed = true;
    if (OverlayManager) OverlayManager->Close(ModalResult{});
    ReleaseAnimationBlock();
}

void LeagueSummaryMediator::OnShowRoad()
{
    // The popup manager is checked before closing, or the summary would vanish with no road to
    // replace it.
    if (_closed || !PopupManager) return;
    // A popup draws below every overlay: the road takes the summary's place.
    OnClose();
    PopupManager->Show(Scenes::LeagueProgressionPopup, ContextView.Get(), nullptr, std::any{}, nullptr);
}

void LeagueSummaryMediator::ReleaseAnimationBlock()
{
    if (!_holdsAnimationBlock) return;
    _holdsAnimationBlock = false;
    if (UiAnimationController) UiAnimationController->UnblockAnimationForAllTypes();
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<LeagueSummaryMediator, LeagueSummaryOverlay>();
}
