/*
 * Feeds the league level-up overlay from the stores and holds two things for as long as it needs
 * them: a block on UI animations and the muted music. Registering takes both, gathers the league's
 * cards, track and race configuration, and hands them to the view. Closing gives the animation
 * block back at once, while the music returns in OnRemove; a flag for each keeps the release
 * matched to what was taken.
 */
#include "home/progression/RewardLevelUpOverlayMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/views/StoreRows.h"
#include "home/progression/CardRewardIcons.h"
#include "home/progression/LeagueRules.h"
#include "platform/core/EngineTime.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <vector>

namespace vexa::game::home::progression
{

void RewardLevelUpOverlayMediator::OnRegister()
{
    RewardLevelUpOverlay* view = View.Get();
    if (view == nullptr) return;
    if (UiAnimationController)
    {
        UiAnimationController->BlockAnimationForAllTypes();
        _holdsAnimationBlock = true;
    }
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    // Without a progression row the overlay is filled for league 0.
    const int league = progression != nullptr ? progression->reward_level : 0;

    std::vector<std::optional<vexa::platform::Sprite>> tiles;
    // Picks the power-up cards whose reward level is exactly this league, not those of lower ones.
    // A card without a sprite still adds an empty entry, so it keeps its tile.
    for (const auto& card : RowsOf<CollectionCardEntity>(AccountModel))
        if (card->type == "power_up" && card->v_card->reward_level == league)
            tiles.push_back(
                AssetManager ? AssetManager->GetCardSprite(CardRewardIcons::KeyOf(*card), AssetSize::L, true)
                             : std::nullopt);

    const auto general = RowOf<GeneralConfigEntity>(GameDataModel);
    // A named empty list, so that `tracks` refers to something that lives to the end of the method
    // when there is no configuration row.
    const std::vector<std::int32_t> noTracks;
    const std::vector<std::int32_t>& tracks =
        general != nullptr ? general->reward_level_to_max_racetrack : noTracks;
    const int trackId = LeagueRules::At(tracks, league);
    const bool isNew = LeagueRules::IsNewTrack(tracks, league);
    const auto icon = AssetManager ? AssetManager->GetTrackIcon(trackId, AssetSize::L) : std::nullopt;
    // The race set-up takes the same configuration row from the game data.
    const auto raceConfig = RowOf<RaceConfigEntity>(GameDataModel);
    view->SetData(league, trackId, isNew, icon, tiles, raceConfig.get());

    if (SoundManager)
    {
        SoundManager->PlayEffect(Sound);
        SoundManager->SetMusicMuted(true);
        _mutedMusic = true;
    }
    Listen(view->OnClose, &RewardLevelUpOverlayMediator::OnClose);
}

void RewardLevelUpOverlayMediator::OnRemove()
{
    // Unmutes only if this mediator did the muting. This covers a removal that did not come
    // through OnClose.
    if (_mutedMusic && SoundManager) SoundManager->SetMusicMuted(false);
    _mutedMusic = false;
    ReleaseAnimationBlock();
    ScreenMediator::OnRemove();
}

void RewardLevelUpOverlayMediator::OnClose()
{
    // A second tap would close the next overlay of the queue.
    if (_closed) return;
    // Set before Close, so that a tap arriving during that call is ignored too.
    _closed = true;
    if (OverlayManager) OverlayManager->Close(ModalResult{});
    ReleaseAnimationBlock();
}

void RewardLevelUpOverlayMediator::ReleaseAnimationBlock()
{
    // Called from both OnClose and OnRemove; the flag makes the second call do nothing, so one
    // block is matched by one unblock.
    if (!_holdsAnimationBlock) return;
    _holdsAnimationBlock = false;
    if (UiAnimationController) UiAnimationController->UnblockAnimationForAllTypes();
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<RewardLevelUpOverlayMediator, RewardLevelUpOverlay>();
}
