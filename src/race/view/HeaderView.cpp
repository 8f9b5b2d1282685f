/*
 * Writes race state into the header's parts and animates them with tweens. Awake gathers the lap
 * token images and the resting position of the flying token, and UpdateLapToken depends on both.
 * The start countdown is a routine that advances with the frame time, while banners and token
 * flights are tweens bound to game objects. Callbacks that run later hold handles and check them,
 * so an image that is gone by then is skipped. OnDestroy ends routines, effects, sound and tweens
 * before the base class tears down.
 */
#include "race/view/HeaderView.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Tweens;
using vexa::platform::Vector3;

// Accepts null, so OnDestroy can pass on whatever a handle or part still yields.
void CancelTweensOf(const vexa::platform::Component* component)
{
    if (component != nullptr) Tweens::Cancel(component->GetGameObject());
}

void StopAndClear(vexa::platform::ParticleSystem* particles)
{
    if (particles != nullptr)
        particles->Stop(true, vexa::platform::ParticleSystemStopBehavior::StopEmittingAndClear);
}

// Tweens a canvas group's alpha; the tween belongs to the group's object.
vexa::platform::Tween FadeGroup(vexa::platform::CanvasGroup& group, float to, float seconds)
{
    // Both closures go through a handle because the group may be gone while the tween still runs:
    // the getter then reads 0 and the setter does nothing.
    vexa::platform::Handle<vexa::platform::CanvasGroup> handle(group);
    return Tweens::Alpha(
        &group.GetGameObject(), [handle] { return handle ? handle->Alpha() : 0.0f; },
        [handle](float alpha) {
            if (auto* live = handle.Get()) live->SetAlpha(alpha);
        },
        to, seconds);
}
}  // namespace

std::string HeaderView::PositionText(std::int32_t position)
{
    return Translator::Format(PositionFormat, position, position == 1 ? "st" : "nd");
}

std::string HeaderView::EliminationDelayText(float delay) { return Translator::Format("{0:#0.0}s", delay); }

std::optional<std::size_t> HeaderView::LapTokenIndex(std::int32_t lap, std::size_t count)
{
    // The empty case must leave first, since the clamp below needs an upper bound of at least 0.
    // With 3 images, lap 3 gives index 2, lap 4 gives none, and lap 0 is clamped to index 0.
    if (count == 0 || lap > static_cast<std::int64_t>(count)) return std::nullopt;
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(lap - 1, 0, static_cast<std::int64_t>(count) - 1));
}

void HeaderView::Awake()
{
    if (HasParts())
    {
        const HeaderViewParts& parts = Parts();
        // Children without an image are skipped, so an index into _lapTokens counts images, not
        // children.
        for (GameObject* child : parts.ContLapTokens->Children())
            if (auto* image = child->GetComponent<vexa::platform::Image>()) _lapTokens.emplace_back(image);
        parts.TxtEliminationDelayLabel->SetEnabled(false);
        parts.TxtEliminationDelay->SetEnabled(false);
        // Read before any flight has moved the token; the landing callback in UpdateLapToken puts
        // it back here.
        _bestLapPos = parts.BestLapToken->GetGameObject().GetTransform().Position();
        parts.TxtBestLap->SetText(Translator::GetTranslation().text_faster_lap);
    }
    GameView::Awake();
}

void HeaderView::OnDestroy()
{
    // DoCountdown keeps plain references to the countdown image from frame to frame, so it must
    // not resume after this point.
    StopAllRoutines();
    StopAndClear(_finishLine.Get());
    StopAndClear(_fireworks.Get());
    // The sound starts with a delay of 3 s and its handle is kept, so it can be stopped when the
    // header goes away.
    if (_sound && _fireworksSound) _sound->Stop(_fireworksSound);
    _fireworksSound = {};
    _tokenSequence.Cancel();
    // The punch on landing runs on the token's own object, so cancelling the header's tweens alone
    // would not end it.
    for (const auto& token : _lapTokens) CancelTweensOf(token.Get());
    Tweens::Cancel(GetGameObject());
    if (HasParts())
    {
        const HeaderViewParts& parts = Parts();
        CancelTweensOf(parts.PnlStatus.Get());
        CancelTweensOf(parts.ImgCountdown.Get());
        CancelTweensOf(parts.BestLapCanvas.Get());
        CancelTweensOf(parts.BestLapToken.Get());
    }
    ViewWithParts::OnDestroy();
}

void HeaderView::HideLapTokens()
{
    for (const auto& token : _lapTokens)
        if (auto* image = token.Get()) image->GetGameObject().SetActive(false);
    Parts().BestLapCanvas->GetGameObject().SetActive(false);
    Parts().BestLapToken->GetGameObject().SetActive(false);
}

void HeaderView::HideLapInfo() { Parts().TxtCurrentLap->GetGameObject().SetActive(false); }

void HeaderView::UpdateLap(std::int32_t lap, std::int32_t maxLaps, bool showStatus)
{
    Parts().TxtCurrentLap->SetText(Translator::Format("{0}/{1}", lap, maxLaps));
    if (showStatus)
    {
        const LanguageAsset& texts = Translator::GetTranslation();
        ShowStatus(lap == maxLaps ? Translator::ToUpper(texts.label_final_lap)
                                  : Translator::Format(texts.label_lap_number, lap));
    }
    // Only the lap equal to the maximum sets off the track's atmosphere. A track without the
    // tagged object simply gets no effect.
    if (lap != maxLaps) return;
    if (GameObject* atmosphere = GameObject::FindWithTag(LastLapAtmoTag))
        for (auto* particles : atmosphere->GetComponentsInChildren<vexa::platform::ParticleSystem>())
            particles->Play(false);
}

// Looks the effect up on first use and keeps a handle to it. A failed lookup is not remembered, so
// the next call searches again, as it does once the cached effect is gone. Returns null when there
// is none, which callers must check.
vexa::platform::ParticleSystem* HeaderView::TaggedParticles(
    vexa::platform::Handle<vexa::platform::ParticleSystem>& cached, std::string_view tag)
{
    if (!cached)
        if (GameObject* found = GameObject::FindWithTag(tag))
            cached = found->GetComponent<vexa::platform::ParticleSystem>();
    return cached.Get();
}

void HeaderView::BlinkFinishLine()
{
    if (auto* particles = TaggedParticles(_finishLine, FinishLineTag)) particles->Play();
}

void HeaderView::UpdatePosition(std::int32_t position)
{
    Parts().TxtCurrentPosition->SetText(PositionText(position));
}

void HeaderView::UpdateLapToken(std::int32_t lap, std::int32_t maxLaps, bool own)
{
    const std::optional<std::size_t> index = LapTokenIndex(lap, _lapTokens.size());
    if (!index) return;
    vexa::platform::Image* token = _lapTokens[*index].Get();
    if (token == nullptr) return;
    // The opponent's token, or one for a lap past the maximum, is coloured at once, without banner
    // or flight.
    if (lap > maxLaps || !own)
    {
        token->SetColor(ColorConstants::PaintYellow);
        return;
    }
    const HeaderViewParts& parts = Parts();
    vexa::platform::CanvasGroup& banner = *parts.BestLapCanvas;
    vexa::platform::Image& bestLapToken = *parts.BestLapToken;
    GameObject& flying = bestLapToken.GetGameObject();
    banner.SetAlpha(1.0f);
    bestLapToken.SetColor(ColorConstants::PaintBlue);
    const vexa::platform::Handle<vexa::platform::Image> slot(token);
    const vexa::platform::Handle<vexa::platform::Image> bestLap(bestLapToken);
    const Vector3 home = _bestLapPos;
    // The token flies into its slot for a second; 1.1 s after it set off the slot turns blue.
    _tokenSequence = Tweens::Sequence(&GetGameObject());
    // Counted from this call, the banner stays opaque until 2 s and is gone at 2.5 s, the token
    // reaches its slot at 3 s, and the callback runs at 3.1 s.
    _tokenSequence.AppendInterval(2.0f)
        .Append(
            Tweens::DelayedCall(&GetGameObject(), 1.1f,
                                [slot, bestLap, home] {
                                    if (auto* image = bestLap.Get())
                                    {
                                        // Made clear on landing so that it stays unseen at home
                                        // until the next call colours it again. Scale 2 is the
                                        // size from which the next flight shrinks to 1.
                                        image->SetColor(ColorConstants::Clear);
                                        image->GetGameObject().GetTransform().SetPosition(home);
                                        image->GetGameObject().GetTransform().SetLocalScale({2, 2, 2});
                                    }
                                    if (auto* image = slot.Get())
                                    {
                                        image->SetColor(ColorConstants::PaintBlue);
                                        Tweens::PunchScale(image->GetGameObject(), {1.5f, 1.5f, 1.5f}, 0.4f);
                                    }
                                }))
        .Join(FadeGroup(banner, 0.0f, 0.5f))
        .Join(Tweens::Move(flying, token->GetGameObject().GetTransform().Position(), 1.0f)
                  .SetEase(vexa::platform::Ease::OutCirc))
        .Join(Tweens::Scale(flying, {1.0f, 1.0f, 1.0f}, 1.0f));
}

void HeaderView::ShowCountdown(std::int32_t countdown)
{
    _countdownTime = static_cast<float>(countdown);
    // One above the start value, so the first pass of DoCountdown sees a change and shows the
    // start number. A countdown of 0 still enters the loop, because 1 is above 0.
    _lastShownCountdown = countdown + 1;
    Parts().ImgCountdown->SetEnabled(true);
    StartRoutine(DoCountdown());
}

// Runs once a frame until 0 or less has been handled. The number shown is the remaining time
// rounded up: from 3, the digit 2 appears once 2.0 s or less remain, and 0 once the time is used
// up.
vexa::platform::Routine HeaderView::DoCountdown()
{
    vexa::platform::Image& image = *Parts().ImgCountdown;
    GameObject& digit = image.GetGameObject();
    while (_lastShownCountdown > 0)
    {
        // Taken before the frame time is subtracted, so the first frame shows the full start
        // number.
        const auto shown = static_cast<std::int32_t>(std::ceil(_countdownTime));
        _countdownTime -= vexa::platform::EngineTime::DeltaTime();
        if (shown != _lastShownCountdown)
        {
            // Numbers outside 0 to 3, or without a sprite, hide the image. A countdown from 5
            // therefore shows nothing for 5 and 4 and starts with the digit 3.
            const bool hasSprite =
                shown >= 0 && shown <= 3 && static_cast<std::size_t>(shown) < _countdownSprites.size();
            if (hasSprite) image.SetSprite(_countdownSprites[static_cast<std::size_t>(shown)]);
            image.SetEnabled(hasSprite);
            // Each digit's animation lasts 0.85 s and ends by hiding the image. After a long frame
            // the previous one may still be running, and its callback would hide the new digit.
            Tweens::Cancel(digit);
            const vexa::platform::Handle<vexa::platform::Image> handle(image);
            Tweens::Sequence(&digit)
                .Append(
                    Tweens::Scale(digit, {2, 2, 2}, {1, 1, 1}, 0.25f).SetEase(vexa::platform::Ease::OutSine))
                .Append(Tweens::Scale(digit, {0.8f, 0.8f, 0.8f}, 0.6f))
                .AppendCallback([handle] {
                    if (auto* live = handle.Get()) live->SetEnabled(false);
                });
            _lastShownCountdown = shown;
        }
        co_await vexa::platform::NextFrame{};
    }
    const vexa::platform::Handle<vexa::platform::Image> handle(image);
    Tweens::DelayedCall(&GetGameObject(), CountdownEndSeconds, [handle] {
        if (auto* live = handle.Get()) live->SetEnabled(false);
    });
}

void HeaderView::ShowEliminationDelay(float delay, bool affected)
{
    const HeaderViewParts& parts = Parts();
    // At 0 or below both texts are switched off; colour and wording are still written, but stay
    // unseen until a positive delay arrives.
    const bool counting = delay > 0.0f;
    parts.TxtEliminationDelayLabel->SetEnabled(counting);
    parts.TxtEliminationDelay->SetEnabled(counting);
    const vexa::platform::Color color = affected ? ColorConstants::Red : ColorConstants::White;
    parts.TxtEliminationDelayLabel->SetColor(color);
    parts.TxtEliminationDelay->SetColor(color);
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.TxtEliminationDelayLabel->SetText(affected ? texts.label_elimination_in
                                                     : texts.label_opponent_elimination_in);
    parts.TxtEliminationDelay->SetText(EliminationDelayText(delay));
}

void HeaderView::ShowRaceResult(bool winner)
{
    // Ends a start countdown that is still running, so it changes no more digits behind the
    // result.
    StopAllRoutines();
    if (auto* particles = TaggedParticles(_fireworks, FireworksTag)) particles->Play();
    // The kept handle stops a repeated result from starting the sound a second time.
    if (_sound && !_fireworksSound)
    {
        vexa::platform::EffectOptions delayed;
        delayed.Delay = FireworksSoundDelay;
        _fireworksSound = _sound->PlayEffect(FireworksSound, delayed);
    }
    const LanguageAsset& texts = Translator::GetTranslation();
    ShowStatus(winner ? texts.label_you_win : texts.label_you_lose);
}

void HeaderView::ShowStatus(std::string text)
{
    const HeaderViewParts& parts = Parts();
    parts.TxtStatus->SetText(std::move(text));
    vexa::platform::CanvasGroup& banner = *parts.PnlStatus;
    // Fades of an earlier status must go first, or its pending fade-out would dim the new text.
    // The new one fades in during the first second, stays until 3 s and is gone at 4 s.
    Tweens::Cancel(banner.GetGameObject());
    banner.SetAlpha(0.0f);
    FadeGroup(banner, 1.0f, 1.0f);
    FadeGroup(banner, 0.0f, 1.0f).SetDelay(3.0f);
}

}  // namespace vexa::game::race::view
