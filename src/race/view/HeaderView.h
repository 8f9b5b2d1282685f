#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundHandle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::race::view
{

// What the header's builder hands over.
struct HeaderViewParts
{
    ViewPart<vexa::platform::Image> ImgCountdown;
    ViewPart<vexa::platform::Text> TxtCurrentLap;
    ViewPart<vexa::platform::Text> TxtCurrentPosition;
    ViewPart<vexa::platform::Text> TxtEliminationDelayLabel;
    ViewPart<vexa::platform::Text> TxtEliminationDelay;
    // Each child's image is the token of one lap, in lap order.
    ViewPart<vexa::platform::GameObject> ContLapTokens;
    ViewPart<vexa::platform::CanvasGroup> PnlStatus;
    ViewPart<vexa::platform::Text> TxtStatus;
    ViewPart<vexa::platform::Text> TxtBestLap;
    ViewPart<vexa::platform::CanvasGroup> BestLapCanvas;
    ViewPart<vexa::platform::Image> BestLapToken;
};

// The top of the race HUD: the lap counter, the race position, the start countdown's digits, the
// elimination wall's countdown, the lap tokens and the win or lose banner with the fireworks. The track's
// effects (tags "LastLapAtmo", "FinishLine", "Fireworks") are found when first needed.
class HeaderView : public ViewWithParts<GameView, HeaderViewParts>
{
public:
    static constexpr std::string_view PositionFormat = "<size=82>{0}</size>{1}";
    static constexpr std::string_view LastLapAtmoTag = "LastLapAtmo";
    static constexpr std::string_view FinishLineTag = "FinishLine";
    static constexpr std::string_view FireworksTag = "Fireworks";
    static constexpr std::string_view FireworksSound = "sfx_race_fireworks";
    static constexpr float FireworksSoundDelay = 3.0f;
    // How long the 0 of the countdown stays after it showed.
    static constexpr float CountdownEndSeconds = 2.0f;

    // `countdownSprites`: sprite k shows the number k.
    HeaderView(HeaderViewParts parts, std::vector<vexa::platform::Sprite> countdownSprites)
        : ViewWithParts(std::move(parts))
        , _countdownSprites(std::move(countdownSprites))
    {
    }

    void SetSoundManager(std::shared_ptr<vexa::platform::ISoundManager> sound) { _sound = std::move(sound); }

    void HideLapTokens();
    void HideLapInfo();
    void UpdateLap(std::int32_t lap, std::int32_t maxLaps, bool showStatus);
    void BlinkFinishLine();
    void UpdatePosition(std::int32_t position);
    void UpdateLapToken(std::int32_t lap, std::int32_t maxLaps, bool own);
    void ShowCountdown(std::int32_t countdown);
    void ShowEliminationDelay(float delay, bool affected);
    void ShowRaceResult(bool winner);
    void ShowStatus(std::string text);

    // "<size=82>1</size>st" for the leader, "<size=82>n</size>nd" for any other position.
    static std::string PositionText(std::int32_t position);
    // The seconds with one decimal, then "s": "12.3s".
    static std::string EliminationDelayText(float delay);
    // The token image of `lap` among `count` images; none when there is no such image.
    static std::optional<std::size_t> LapTokenIndex(std::int32_t lap, std::size_t count);

    const std::vector<vexa::platform::Handle<vexa::platform::Image>>& LapTokens() const { return _lapTokens; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    vexa::platform::Routine DoCountdown();
    vexa::platform::ParticleSystem* TaggedParticles(
        vexa::platform::Handle<vexa::platform::ParticleSystem>& cached, std::string_view tag);

    std::vector<vexa::platform::Sprite> _countdownSprites;
    std::vector<vexa::platform::Handle<vexa::platform::Image>> _lapTokens;
    std::shared_ptr<vexa::platform::ISoundManager> _sound;
    float _countdownTime = 0.0f;
    std::int32_t _lastShownCountdown = 0;
    vexa::platform::TweenSequence _tokenSequence;
    vexa::platform::Handle<vexa::platform::ParticleSystem> _finishLine;
    vexa::platform::Handle<vexa::platform::ParticleSystem> _fireworks;
    vexa::platform::SoundHandle _fireworksSound{};
    vexa::platform::Vector3 _bestLapPos;
};

}  // namespace vexa::game::race::view
