#pragma once

#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/RaceResultOverlay.h"

#include <any>
#include <array>
#include <memory>
#include <string_view>

namespace vexa::game::race::view
{

// The result overlays' clips, with their lengths in seconds, for the sound manager to register.
struct RaceResultSounds
{
    struct Clip
    {
        std::string_view Name;
        float Seconds;
    };
    static constexpr std::string_view WinStart = "sfx_race_you_win_start";
    static constexpr std::string_view WinLoop = "sfx_race_you_win_loop";
    static constexpr std::string_view LoseStart = "sfx_race_you_lose_start";
    static constexpr std::string_view LoseLoop = "sfx_race_you_lose_loop";
    static constexpr std::array<Clip, 4> Clips{
        {{WinStart, 2.5f}, {WinLoop, 8.0f}, {LoseStart, 2.5f}, {LoseLoop, 8.0f}}};
};

// The result overlays' mediator base: fills the view from the stored reward, offers the rematch where the
// race allows it, plays the result music and follows the rematch handshake. While the overlay is up the
// reward animations are held back and the music is muted. It is the Main context's, so that it also serves
// the overlays Home opens for a reward left uncollected. An overlay that finds no reward row closes and lets
// the player go on.
template <typename TView>
class RaceResultMediator : public ScreenMediator<TView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<::vexa::game::CollectRaceRewardSignal> CollectRaceRewardSignal{this};
    vexa::platform::Inject<::vexa::game::RaceRewardCollectedSignal> RaceRewardCollectedSignal{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<::vexa::game::RequestRematchSignal> RequestRematchSignal{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnOpponentRematchRequest(bool wants);
    void OnUserConfigChanged(std::shared_ptr<UserConfigEntity> config);

protected:
    virtual void AddDelegates();
    virtual void RemoveDelegates();
    virtual void DoPlayAudio() = 0;

    // The overlay's data, as its opener gave it.
    std::any OverlayData() const;
    // The win or the lose pair: the start clip once, then the loop after it.
    void PlayResultMusic(bool won);
    // Leaves the result: the race is left, or at Home nothing more happens.
    void CloseAndGoOn();

private:
    bool _blocksAnimations = false;
    bool _musicMuted = false;
};

// Whether a result offers the rematch: after a ranked or friendly race while races are active, and on the
// winner and loser overlays only when their data (a bool) allows it.
bool OffersRematch(std::string_view raceType, const ZentravoxEntity* status, bool friendly,
                   const std::any& overlayData);

class WinnerRaceResultMediator final : public RaceResultMediator<WinnerRaceResultOverlay>
{
protected:
    void DoPlayAudio() override { PlayResultMusic(true); }
};

class LoserRaceResultMediator final : public RaceResultMediator<LoserRaceResultOverlay>
{
protected:
    void DoPlayAudio() override { PlayResultMusic(false); }
};

// A friendly race's reward arrives collected: collecting only leaves.
class FriendlyRaceResultMediator final : public RaceResultMediator<FriendlyRaceResultOverlay>
{
public:
    void OnRegister() override;

protected:
    void AddDelegates() override;
    void DoPlayAudio() override { PlayResultMusic(_winner); }

private:
    // Whether the player won, as the overlay's data says.
    bool _winner = false;
};

}  // namespace vexa::game::race::view
