#pragma once

#include "data/rows/TeamRows.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/TeamLogo.h"
#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundHandle.h"
#include "platform/tween/TweenRecord.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "race/logic/Participant.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::game::race::view
{

// What the stats panel's builder hands over.
struct CarStatsViewParts
{
    ViewPart<vexa::game::TeamLogo> TeamLogo;
    ViewPart<vexa::platform::Text> TxtUserName;
    ViewPart<vexa::platform::Image> ImgBg;
    ViewPart<vexa::platform::Image> ImgHealthBarFill;
    // Flashed on damage, and trailing the health bar with the damage fill.
    ViewPart<vexa::platform::Image> ImgHighlightFill;
    ViewPart<vexa::platform::Text> TxtHealthPoints;
    ViewPart<vexa::platform::Text> TxtTrophies;
    // Trails the health bar: it shrinks to the new value a moment after a hit.
    ViewPart<vexa::platform::Image> ImgDamageFill;
};

// The stats panel of one racer: name, trophies, team logo and the hit-point bar, whose damage trail
// follows a hit and whose background blinks red, with a warning sound for the player's own car, while the
// car is badly damaged.
class CarStatsView : public ViewWithParts<GameView, CarStatsViewParts>
{
public:
    static constexpr std::string_view HpFormatPlayer = "{0}/{1}";
    static constexpr std::string_view HpFormatOpponent = "{0}/{1}";
    static constexpr const char* LowHpWarningSound = "sfx_race_low_hp_warning";
    // Names longer than this show their first NameCutLength characters and "...".
    static constexpr std::size_t NameMaxLength = 18;
    static constexpr std::size_t NameCutLength = 15;
    static constexpr float DamageTrailDelaySeconds = 0.2f;
    static constexpr float DamageTrailSeconds = 0.8f;
    static constexpr float HighlightSeconds = 0.5f;
    // Towards red and back, then a pause: a blink every 2.5 s.
    static constexpr float BlinkTintSeconds = 0.75f;
    static constexpr float BlinkPauseSeconds = 1.0f;
    static constexpr float WarningFadeSeconds = 0.2f;

    CarStatsView(CarStatsViewParts parts, logic::Participant participant);
    // A copy (an instance of a template) starts without a blink or a sound.
    CarStatsView(const CarStatsView& other);

    logic::Participant Participant() const { return _participant; }
    // The warning sound plays through it; none plays without one.
    void SetSoundManager(const std::shared_ptr<vexa::platform::ISoundManager>& sound) { _sound = sound; }

    void SetUserName(std::string_view name);
    void SetTrophies(std::int32_t trophies);
    void SetTeam(const TeamEntity& team, std::optional<vexa::platform::Sprite> layer1,
                 std::optional<vexa::platform::Sprite> layer2,
                 std::optional<vexa::platform::Sprite> logoOverride);
    // The bar jumps to the new value; the damage trail follows it; a loss flashes the highlight.
    void UpdateHp(std::int32_t currentHp, std::int32_t updatedHp, std::int32_t maxHp);
    void Blink(bool playSound);
    void StopBlinking();
    bool IsBlinking() const { return _blinking; }

    // A name as the panel shows it: cut after whole characters, never inside one.
    static std::string ShortName(std::string_view name);
    // The share of the bar that `hp` fills: 0 to 1, and empty without a maximum.
    static float HealthShare(std::int32_t hp, std::int32_t maxHp);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetAlpha(vexa::platform::Image& image, float alpha);

    logic::Participant _participant = logic::Participant::None;
    std::weak_ptr<vexa::platform::ISoundManager> _sound;
    vexa::platform::TweenId _delayedBlinkId = 0;
    vexa::platform::SoundHandle _lowHpAudio;
    bool _blinking = false;
};

}  // namespace vexa::game::race::view
