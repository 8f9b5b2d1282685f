/*
 * Runs the race result overlays from opening to closing. On registration the shared template holds
 * back other UI animations, fills the view from the stored reward row, decides whether a rematch
 * is offered, swaps the music for the result clips and listens to the two buttons. Signals about
 * the opponent's wish and the user configuration then update the view or close it, and removal
 * undoes the animation block and the mute. The friendly variant takes win or loss from the
 * overlay's data and leaves without asking the server.
 */
#include "race/view/RaceResultMediator.h"

#include "data/rows/RaceRows.h"
#include "data/rows/TeamRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/RaceTypes.h"

#include <type_traits>

namespace vexa::game::race::view
{
namespace
{
template <typename TView>
constexpr std::int32_t SceneOf()
{
    // The last branch takes every other type, so a further overlay would silently get the friendly
    // scene id unless it gets its own branch here.
    if constexpr (std::is_same_v<TView, WinnerRaceResultOverlay>)
        return Scenes::WinnerRaceResultOverlay;
    else if constexpr (std::is_same_v<TView, LoserRaceResultOverlay>)
        return Scenes::LoserRaceResultOverlay;
    else
        return Scenes::FriendlyRaceResultOverlay;
}
}  // namespace

bool OffersRematch(std::string_view raceType, const ZentravoxEntity* status, bool friendly,
                   const std::any& overlayData)
{
    // The checks run from the race outwards: race type, active races, then permission. A ranked
    // win with races active and empty overlay data gives false, and with data holding true gives
    // true.
    if (raceType != logic::RaceTypes::Pvp && raceType != logic::RaceTypes::PvpFriendly) return false;
    if (status == nullptr || !status->races_active) return false;
    // Decided before the data is read, because the friendly overlay's bool tells who won, not
    // whether a rematch is allowed.
    if (friendly) return true;
    // The pointer form of any_cast gives null for empty data or for a type other than exactly
    // bool, so neither throws and both count as not allowed.
    const bool* allowed = std::any_cast<bool>(&overlayData);
    return allowed != nullptr && *allowed;
}

template <typename TView>
std::any RaceResultMediator<TView>::OverlayData() const
{
    return OverlayManager ? OverlayManager->RetrieveDataForId(SceneOf<TView>()) : std::any{};
}

template <typename TView>
void RaceResultMediator<TView>::OnRegister()
{
    TView* view = this->View.Get();
    if (view == nullptr || !view->HasParts()) return;
    if (UiAnimationController)
    {
        // The flag records that the block was really taken, so OnRemove releases it even when the
        // missing reward row below ends this method early.
        UiAnimationController->BlockAnimationForAllTypes();
        _blocksAnimations = true;
    }
    auto reward = RowOf<RaceRewardEntity>(AccountModel);
    if (!reward)
    {
        NLog::LogError("The race result has no reward row to show; the result closes.");
        CloseAndGoOn();
        return;
    }
    auto user = RowOf<UserEntity>(AccountModel);
    // A team id of 0 means no team. The null pointer then makes the view show its no-team label.
    std::shared_ptr<TeamEntity> team =
        user && user->team_id != 0 ? RowOf<TeamEntity>(TeamModel) : std::shared_ptr<TeamEntity>{};
    std::shared_ptr<const RaceConfigEntity> config = RaceSetupModel ? RaceSetupModel->RaceConfig() : nullptr;
    // Home opens the overlay for a reward left uncollected before any race is set up.
    if (!config) config = RowOf<RaceConfigEntity>(GameDataModel);
    // The raw pointers are borrowed from shared pointers local to this method, so the view may use
    // them during this call but must not keep them. Without a configuration the victory share is
    // 0.
    view->SetData(user ? user->name : std::string(), team.get(), *reward, AssetManager.Get(),
                  config ? config->race_victory_tokens : 0);

    auto status = RowOf<ZentravoxEntity>(AccountModel);
    if (!OffersRematch(reward->race_type, status.get(), std::is_same_v<TView, FriendlyRaceResultOverlay>,
                       OverlayData()))
        view->HideRematchOption();

    if (SoundManager)
    {
        // Muting comes before DoPlayAudio because the result clips are played as effects, not as
        // music.
        SoundManager->SetMusicMuted(true);
        _musicMuted = true;
    }
    DoPlayAudio();
    AddDelegates();
}

template <typename TView>
void RaceResultMediator<TView>::OnRemove()
{
    // The exchange clears the flag as it reads it, so a second removal cannot release a block this
    // mediator no longer holds.
    if (std::exchange(_blocksAnimations, false) && UiAnimationController)
        UiAnimationController->UnblockAnimationForAllTypes();
    if (SoundManager)
    {
        // The result loop has no end of its own and would play on after the overlay. It is stopped
        // before the music comes back.
        SoundManager->StopAllEffects();
        if (std::exchange(_musicMuted, false)) SoundManager->SetMusicMuted(false);
    }
    RemoveDelegates();
    ScreenMediator<TView>::OnRemove();
}

template <typename TView>
void RaceResultMediator<TView>::AddDelegates()
{
    TView* view = this->View.Get();
    if (view == nullptr) return;
    // The handlers capture this mediator, so they have to be dropped in RemoveDelegates before it
    // goes away. Collecting here sends the request and leaves the overlay open.
    this->Listen(view->OnCollect, [this] {
        if (CollectRaceRewardSignal) CollectRaceRewardSignal->Dispatch();
    });
    this->Listen(view->OnRematch, [this] {
        if (RequestRematchSignal) RequestRematchSignal->Dispatch();
    });
}

template <typename TView>
void RaceResultMediator<TView>::RemoveDelegates()
{
    this->StopListening();
}

template <typename TView>
void RaceResultMediator<TView>::PlayResultMusic(bool won)
{
    if (!SoundManager) return;
    const std::string_view start = won ? RaceResultSounds::WinStart : RaceResultSounds::LoseStart;
    const std::string_view loop = won ? RaceResultSounds::WinLoop : RaceResultSounds::LoseLoop;
    // The handle tells whether the start clip plays. With a start clip of 2.5 seconds the loop is
    // queued at once with a delay of 2.5.
    const vexa::platform::SoundHandle started = SoundManager->PlayEffect(start);
    vexa::platform::EffectOptions looping;
    looping.Loop = true;
    // The loop follows the start clip; at once when the start did not play.
    looping.Delay = started ? SoundManager->ClipLength(start) : 0.0f;
    SoundManager->PlayEffect(loop, looping);
}

template <typename TView>
void RaceResultMediator<TView>::CloseAndGoOn()
{
    // Shared exit for a missing reward row, a scheduled rematch and the friendly collect button.
    // The overlay is asked to close before the signal lets listeners move on.
    if (OverlayManager) OverlayManager->Close({});
    if (RaceRewardCollectedSignal) RaceRewardCollectedSignal->Dispatch();
}

template <typename TView>
void RaceResultMediator<TView>::OnOpponentRematchRequest(bool wants)
{
    TView* view = this->View.Get();
    if (view == nullptr || !view->HasParts()) return;
    // False withdraws the offer: the opponent's panel shrinks away and the rematch button
    // disappears.
    if (wants)
        view->ShowOpponentRematchInfo();
    else
        view->DisableRematch();
}

template <typename TView>
void RaceResultMediator<TView>::OnUserConfigChanged(std::shared_ptr<UserConfigEntity> config)
{
    TView* view = this->View.Get();
    if (view == nullptr || !view->HasParts() || !config) return;
    // Shown before the time check, so a configuration that carries both the wish and a start time
    // marks the player's wish first. A start at 1000 with server time 990 closes the result; at
    // 1000 or later it stays open.
    if (config->rematch_user) view->ShowPlayerRematchInfo();
    // The rematch is scheduled: the race is left and the home screen shows the rematch view.
    if (ServerModel && config->RematchStartTime > ServerModel->GetTime()) CloseAndGoOn();
}

// The template's members are defined in this source file, so each overlay type needs its explicit
// instantiation here for other translation units to link.
template class RaceResultMediator<WinnerRaceResultOverlay>;
template class RaceResultMediator<LoserRaceResultOverlay>;
template class RaceResultMediator<FriendlyRaceResultOverlay>;

void FriendlyRaceResultMediator::OnRegister()
{
    const std::any data = OverlayData();
    const bool* won = std::any_cast<bool>(&data);
    // Must be set before the base registration, which reaches DoPlayAudio and picks the win or
    // lose clips from it. Missing or non-bool data counts as a loss.
    _winner = won != nullptr && *won;
    RaceResultMediator::OnRegister();
    // Comes after the base call, whose SetData writes a title from the reward row; the overlay's
    // data has the last word.
    if (auto* view = View.Get(); view && view->HasParts()) view->SetTitle(_winner);
}

void FriendlyRaceResultMediator::AddDelegates()
{
    // Replaces the base handlers instead of adding to them, so a collect click does not also
    // dispatch the collect request.
    FriendlyRaceResultOverlay* view = View.Get();
    if (view == nullptr) return;
    // No server call: a friendly reward arrives collected.
    Listen(view->OnCollect, [this] { CloseAndGoOn(); });
    Listen(view->OnRematch, [this] {
        if (RequestRematchSignal) RequestRematchSignal->Dispatch();
    });
}

}  // namespace vexa::game::race::view

// The result overlays open in the Race and, for a reward left uncollected, in Home: the Main context, whose
// mediation every context falls back to, mediates them wherever they open.
VEXA_IOC_DECLARE("VEXA.Game.Main.Race.View")
{
    using namespace vexa::game;
    using namespace vexa::game::race::view;
    // The handlers belong to the base template, so each overlay's instantiation is listed
    // separately for both signals.
    declare.Mediates<WinnerRaceResultMediator, WinnerRaceResultOverlay>()
        .Mediates<LoserRaceResultMediator, LoserRaceResultOverlay>()
        .Mediates<FriendlyRaceResultMediator, FriendlyRaceResultOverlay>()
        .Listens<&RaceResultMediator<WinnerRaceResultOverlay>::OnOpponentRematchRequest,
                 OpponentRematchRequestSignal>()
        .Listens<&RaceResultMediator<WinnerRaceResultOverlay>::OnUserConfigChanged,
                 UserConfigNotificationSignal>()
        .Listens<&RaceResultMediator<LoserRaceResultOverlay>::OnOpponentRematchRequest,
                 OpponentRematchRequestSignal>()
        .Listens<&RaceResultMediator<LoserRaceResultOverlay>::OnUserConfigChanged,
                 UserConfigNotificationSignal>()
        .Listens<&RaceResultMediator<FriendlyRaceResultOverlay>::OnOpponentRematchRequest,
                 OpponentRematchRequestSignal>()
        .Listens<&RaceResultMediator<FriendlyRaceResultOverlay>::OnUserConfigChanged,
                 UserConfigNotificationSignal>();
}
