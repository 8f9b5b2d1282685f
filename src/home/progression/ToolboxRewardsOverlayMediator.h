#pragma once

#include "data/IUiAnimationController.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/ToolboxRewardsOverlay.h"
#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundHandle.h"
#include "platform/ioc/Inject.h"
#include "platform/tween/TweenRecord.h"

#include <memory>
#include <string_view>

namespace vexa::game::home::progression
{

// Plays the contents of an opened toolbox in its overlay, with the music muted and a background loop, and
// holds every reward animation back until the overlay is closed. The overlay closes once, on the player's
// tap after the presentation or at once when the opening brings nothing; whatever it took (the animation
// block, the doubled speed, the background loop) ends with it at the latest.
class ToolboxRewardsOverlayMediator : public ScreenMediator<ToolboxRewardsOverlay>
{
public:
    static constexpr std::string_view BackgroundLoop = "sfx_ui_toolbox_background_loop";
    static constexpr float BackgroundLoopDelay = 2.0f;
    static constexpr float BackgroundFadeSeconds = 0.2f;

    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnOpenToolboxRequestComplete(std::shared_ptr<ResultOpenToolboxEntity> result);
    void OnOpenToolboxRequestFailed();

private:
    void OnCloseTriggered();
    void Close();
    void ReleaseAnimationBlock();
    void StartBackgroundLoop();

    bool _holdsAnimationBlock = false;
    bool _presenting = false;
    bool _closed = false;
    vexa::platform::TweenId _backgroundLoopStart = 0;
    vexa::platform::SoundHandle _backgroundLoop{};
};

}  // namespace vexa::game::home::progression
