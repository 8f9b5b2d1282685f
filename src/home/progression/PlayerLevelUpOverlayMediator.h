#pragma once

#include "data/IUiAnimationController.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/PlayerLevelUpOverlay.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"

#include <string_view>

namespace vexa::game::home::progression
{

// Fills the player level-up overlay from the player's level, mutes the music and holds every reward
// animation back while it is open. OK closes it once; whatever it took ends with it at the latest.
class PlayerLevelUpOverlayMediator : public ScreenMediator<PlayerLevelUpOverlay>
{
public:
    static constexpr std::string_view Sound = "sfx_ui_player_level_up";

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnClose();
    void ReleaseAnimationBlock();

    bool _holdsAnimationBlock = false;
    bool _mutedMusic = false;
    bool _closed = false;
};

}  // namespace vexa::game::home::progression
