/*
 * Draws one racer's stats panel and runs its animations. UpdateHp sets the bar at once and lets
 * tweens bring the damage and highlight fills after it. Blink is a loop of its own: a tint, a
 * pause, then another call to itself, until StopBlinking cancels whichever stage is running. The
 * trail belongs to the panel's game object, the flash and the tint to their images' objects, so
 * each can be cancelled apart from the others.
 */
#include "race/view/car/CarStatsView.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <string>

namespace vexa::game::race::view
{
using vexa::platform::Image;
using vexa::platform::Tweens;

CarStatsView::CarStatsView(CarStatsViewParts parts, logic::Participant participant)
    : ViewWithParts(std::move(parts))
    , _participant(participant)
{
}

// The sound manager, sound handle and pending blink id keep their defaults, so a copy cannot
// cancel the original's blink or stop its sound. It needs its own SetSoundManager call before it
// can play the warning.
CarStatsView::CarStatsView(const CarStatsView& other)
    : ViewWithParts(other)
    , _participant(other._participant)
{
}

void CarStatsView::Awake()
{
    // The cast between the two Participant enums goes by number, so their values must stay in
    // step.
    if (HasParts())
        Parts().ImgHealthBarFill->SetColor(
            ColorConstants::GetParticipantColor(static_cast<vexa::game::Participant>(_participant)));
    ViewWithParts::Awake();
}

std::string CarStatsView::ShortName(std::string_view name)
{
    // Counted in decoded characters, not bytes, so accented or non-Latin names get the same room.
    // 18 characters stay whole; 19 become the first 15 plus three dots, 18 again.
    const std::u32string characters = vexa::platform::Utf8::Decode(name);
    if (characters.size() <= NameMaxLength) return std::string(name);
    return vexa::platform::Utf8::Encode(std::u32string_view(characters).substr(0, NameCutLength)) + "...";
}

float CarStatsView::HealthShare(std::int32_t hp, std::int32_t maxHp)
{
    // Guards the division. With a maximum of 120, 30 hit points give 0.25, while 130 are held at 1
    // and negative ones at 0.
    if (maxHp <= 0) return 0.0f;
    return std::clamp(static_cast<float>(hp) / static_cast<float>(maxHp), 0.0f, 1.0f);
}

void CarStatsView::SetUserName(std::string_view name) { Parts().TxtUserName->SetText(ShortName(name)); }

void CarStatsView::SetTrophies(std::int32_t trophies)
{
    Parts().TxtTrophies->SetText(std::to_string(trophies));
}

void CarStatsView::SetTeam(const TeamEntity& team, std::optional<vexa::platform::Sprite> layer1,
                           std::optional<vexa::platform::Sprite> layer2,
                           std::optional<vexa::platform::Sprite> logoOverride)
{
    Parts().TeamLogo->SetData(std::move(layer1), std::move(layer2), team.BackgroundColorIndex,
                              team.ForegroundColorIndex, std::move(logoOverride));
}

void CarStatsView::SetAlpha(Image& image, float alpha)
{
    // Reads the colour back first so that only the transparency changes.
    vexa::platform::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

void CarStatsView::UpdateHp(std::int32_t currentHp, std::int32_t updatedHp, std::int32_t maxHp)
{
    const CarStatsViewParts& parts = Parts();
    const std::string_view format =
        _participant == logic::Participant::Player ? HpFormatPlayer : HpFormatOpponent;
    parts.TxtHealthPoints->SetText(Translator::Format(format, updatedHp, maxHp));
    const float share = HealthShare(updatedHp, maxHp);
    parts.ImgHealthBarFill->SetFillAmount(share);

    // The trail waits a moment, then shrinks to the bar; the highlight shrinks with it.
    Tweens::Cancel(GetGameObject());
    Image* damage = parts.ImgDamageFill.Get();
    Image* highlight = parts.ImgHighlightFill.Get();
    // A drop from 100 to 60 of 100 puts the bar at 0.6 now; 0.2 s later the damage fill starts
    // shrinking to 0.6 over 0.8 s. The earlier trail was cancelled above, so two never pull the
    // fills to different values.
    Tweens::Sequence(&GetGameObject())
        .AppendInterval(DamageTrailDelaySeconds)
        .Append(Tweens::Value(
            &GetGameObject(), [damage] { return damage->FillAmount(); },
            [damage, highlight](float amount) {
                damage->SetFillAmount(amount);
                highlight->SetFillAmount(amount);
            },
            share, DamageTrailSeconds));
    // Healing or an unchanged value moves the bar without a flash. A new hit cancels a flash still
    // running and begins again.
    if (updatedHp < currentHp)
    {
        Tweens::Cancel(highlight->GetGameObject());
        Tweens::Value(&highlight->GetGameObject(), 0.0f, 1.0f, HighlightSeconds,
                      [this, highlight](float alpha) { SetAlpha(*highlight, alpha); })
            .SetEase(vexa::platform::Ease::Punch);
    }
}

void CarStatsView::Blink(bool playSound)
{
    _blinking = true;
    // The sound manager is held weakly: once it is gone the blink goes on silently. With playSound
    // set, each round plays the warning again and keeps the newest handle.
    if (auto sound = _sound.lock(); sound && playSound) _lowHpAudio = sound->PlayEffect(LowHpWarningSound);
    Image* background = Parts().ImgBg.Get();
    vexa::platform::GameObject& owner = background->GetGameObject();
    Tweens::Tint(
        &owner, [background] { return background->GetColor(); },
        [background](const vexa::platform::Color& color) { background->SetColor(color); },
        ColorConstants::PerformanceRed, BlinkTintSeconds)
        .SetEase(vexa::platform::Ease::InOutCubic)
        .SetLoopPingPong(1)
        .SetOnComplete(WhileAlive(this, [this, playSound] {
            Image* bg = Parts().ImgBg.Get();
            if (bg == nullptr) return;
            // The id is kept so that StopBlinking can end the loop during the pause, when no tint
            // is running.
            _delayedBlinkId = Tweens::DelayedCall(&bg->GetGameObject(), BlinkPauseSeconds,
                                                  WhileAlive(this, [this, playSound] { Blink(playSound); }))
                                  .Id();
        }));
}

// Also called when nothing blinks, as the mediator does for every message outside the red.
void CarStatsView::StopBlinking()
{
    _blinking = false;
    Tweens::Cancel(_delayedBlinkId);
    _delayedBlinkId = 0;
    Image& background = *Parts().ImgBg;
    Tweens::Cancel(background.GetGameObject());
    // Set only after the tint is cancelled, which would otherwise write its red over the white.
    background.SetColor(ColorConstants::White);
    if (auto sound = _sound.lock(); sound && _lowHpAudio) sound->FadeOut(_lowHpAudio, WarningFadeSeconds);
    // Cleared so that a later call does not fade the same sound twice.
    _lowHpAudio = {};
}

void CarStatsView::OnDestroy()
{
    // Cuts the warning off at once instead of fading it as StopBlinking does, as the panel is
    // going away.
    if (auto sound = _sound.lock(); sound && _lowHpAudio) sound->Stop(_lowHpAudio);
    _lowHpAudio = {};
    Tweens::Cancel(GetGameObject());
    Tweens::Cancel(_delayedBlinkId);
    if (HasParts())
    {
        const CarStatsViewParts& parts = Parts();
        // The damage fill is not listed because its tween runs on the panel's own object,
        // cancelled above. These tweens hold raw image pointers, so they must end before the parts
        // go.
        for (Image* image : {parts.ImgHealthBarFill.Get(), parts.ImgHighlightFill.Get(), parts.ImgBg.Get()})
            if (image != nullptr) Tweens::Cancel(image->GetGameObject());
    }
    ViewWithParts::OnDestroy();
}

}  // namespace vexa::game::race::view
