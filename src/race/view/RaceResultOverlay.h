#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "framework/views/GameView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>

namespace vexa::game::race::view
{

// The screen after a race: the reward and the player, a collect button and, after a friendly race, a
// rematch button whose label follows the opponent's answer. Parts by name: "BtnCollect", "BtnRematch" (may
// be missing), "TxtTitle".
class RaceResultOverlay : public GameView
{
public:
    vexa::platform::UiEvent<> OnCollect;
    vexa::platform::UiEvent<> OnRematch;

    void SetData(std::shared_ptr<RaceRewardEntity> reward, std::shared_ptr<UserEntity> user);
    void SetOpponentWantsRematch(bool wants) { _opponentWantsRematch = wants; }
    bool OpponentWantsRematch() const { return _opponentWantsRematch; }
    const std::shared_ptr<RaceRewardEntity>& Reward() const { return _reward; }
    vexa::platform::Button* CollectButton() const { return _btnCollect.Get(); }
    vexa::platform::Button* RematchButton() const { return _btnRematch.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    vexa::platform::Handle<vexa::platform::Button> _btnCollect;
    vexa::platform::Handle<vexa::platform::Button> _btnRematch;
    vexa::platform::Handle<vexa::platform::Text> _txtTitle;
    vexa::platform::UiListenerId _collectListener = 0;
    vexa::platform::UiListenerId _rematchListener = 0;
    std::shared_ptr<RaceRewardEntity> _reward;
    std::shared_ptr<UserEntity> _user;
    bool _opponentWantsRematch = false;
};

// Scene 63.
class WinnerRaceResultOverlay : public RaceResultOverlay
{
};
// Scene 58.
class LoserRaceResultOverlay : public RaceResultOverlay
{
};
// Scene 62.
class FriendlyRaceResultOverlay : public RaceResultOverlay
{
};

}  // namespace vexa::game::race::view
