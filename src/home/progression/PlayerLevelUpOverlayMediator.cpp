/*
 * Blocks the reward animations, fills the overlay and mutes the music on opening, and undoes the
 * block and the mute on the way out. Flags record what was really taken, so the block is released
 * once, whether OnClose or OnRemove comes first.
 */
#include "home/progression/PlayerLevelUpOverlayMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void PlayerLevelUpOverlayMediator::OnRegister()
{
    PlayerLevelUpOverlay* view = View.Get();
    if (view == nullptr) return;
    if (UiAnimationController)
    {
        UiAnimationController->BlockAnimationForAllTypes();
        _holdsAnimationBlock = true;
    }
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    const auto general = RowOf<GeneralConfigEntity>(GameDataModel);
    // Without the account or config row the overlay still opens, with level 0 or an empty health
    // list.
    view->SetData(progression != nullptr ? progression->player_level : 0,
                  general != nullptr ? general->car_hp_for_player_level : std::vector<std::int32_t>{});
    if (SoundManager)
    {
        SoundManager->PlayEffect(Sound);
        SoundManager->SetMusicMuted(true);
        _mutedMusic = true;
    }
    Listen(view->OnClose, &PlayerLevelUpOverlayMediator::OnClose);
}

void PlayerLevelUpOverlayMediator::OnRemove()
{
    // Runs only if OnRegister muted the music; when the view was missing, it took nothing.
    if (_mutedMusic && SoundManager) SoundManager->SetMusicMuted(false);
    _mutedMusic = false;
    ReleaseAnimationBlock();
    ScreenMediator::OnRemove();
}

void PlayerLevelUpOverlayMediator::OnClose()
{
    // A second tap would close the next overlay of the queue.
    if (_closed) return;
    _closed = true;
    ReleaseAnimationBlock();
    if (OverlayManager) OverlayManager->Close(ModalResult{});
}

void PlayerLevelUpOverlayMediator::ReleaseAnimationBlock()
{
    if (!_holdsAnimationBlock) return;
    // Cleared before the call, so a second release finds nothing to give back.
    _holdsAnimationBlock = false;
    if (UiAnimationController) UiAnimationController->UnblockAnimationForAllTypes();
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<PlayerLevelUpOverlayMediator, PlayerLevelUpOverlay>();
}
