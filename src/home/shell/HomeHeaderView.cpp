/*
 * Shows currencies, experience and level, and animates their changes with flying tokens and
 * counting labels. A gain goes through TokenCount to SpawnCurrency, whose tokens each run a
 * callback on arrival; the first arrival starts the count, and a counting flag keeps the later
 * ones from starting another. Those flags stay set when a count ends, so ResetCounting or
 * UpdatePlayerLevel must clear them before the next change. Running tweens and sequences are
 * stored so that OnDestroy can cancel them. Update hides the header while the touch keyboard is
 * up.
 */
#include "home/shell/HomeHeaderView.h"

#include "framework/localisation/Translator.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/TouchScreenKeyboard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa::game::home::shell
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Tweens;

constexpr float TokenFadeInSeconds = 0.1f;
constexpr float TokenScatterSeconds = 0.3f;
// Multiplied by the token's index, so that the tokens leave for the icon one after another instead
// of together.
constexpr float TokenStaggerSeconds = 0.05f;
constexpr float TokenFlightSeconds = 0.75f;
constexpr float TokenFadeOutSeconds = 0.05f;
constexpr int TokenScatter = 150;
constexpr float ShakeDistance = 0.2f;
constexpr float ShakeStepSeconds = 0.05f;
constexpr float ShakeReturnSeconds = 0.1f;
constexpr float ShakeScale = 1.2f;
constexpr float ShakeScaleSeconds = 0.15f;

std::string Number(int value) { return Translator::Format("{0:n0}", value); }

std::string Experience(int value)
{
    return Translator::Format(Translator::GetTranslation().label_xp, Number(value));
}

std::string Trimmed(std::string text)
{
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // a plain char can hold in non-ASCII text.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // base() turns the reverse iterator into the position just after the last non-blank character.
    // A text of blanks only is already empty by now, and nothing more is erased.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

void SetBar(GameObject& fill, float amount)
{
    vexa::platform::Vector3 scale = fill.GetTransform().LocalScale();
    // Clamping here lets callers pass a raw ratio: 250 of 200 points gives 1.25 and is drawn as a
    // full bar.
    scale.x = std::clamp(amount, 0.0f, 1.0f);
    fill.GetTransform().SetLocalScale(scale);
}

vexa::platform::RectTransform* RectOf(const vexa::platform::Button& button)
{
    return button.GetGameObject().GetComponent<vexa::platform::RectTransform>();
}
}  // namespace

// Counts the thresholds that the gain reaches. They must be in ascending order, because the loop
// stops at the first one above the gain: with thresholds 1, 10 and 50, a gain of 10 gives 2 tokens
// and a gain of 0 or less gives none.
int HomeHeaderView::TokenCount(std::span<const int> thresholds, int gain)
{
    int tokens = 0;
    for (int threshold : thresholds)
    {
        if (threshold > gain) break;
        ++tokens;
    }
    return tokens;
}

// Maps one value of the running count to the bar and the number shown. After a level gain the
// count runs on past the old level's total. With an old level of 100 and a new one of 200, 80
// gives a bar of 0.8 and the number 80, 100 gives an empty bar with the number 100, and 150 gives
// 0.25 and 50.
HomeHeaderView::ExperienceStep HomeHeaderView::ExperienceAt(int value, bool levelGained, int previousLevelXp,
                                                            int levelXp)
{
    const auto share = [](int part, int whole) {
        // A level size of 0, which XpInLevel returns for a level outside the table, yields a full
        // bar and avoids the division by zero.
        return whole == 0 ? 1.0f
                          : std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f);
    };
    if (!levelGained) return {share(value, levelXp), value};
    if (value < previousLevelXp) return {share(value, previousLevelXp), value};
    if (value == previousLevelXp) return {0.0f, value};
    return {share(value - previousLevelXp, levelXp), value - previousLevelXp};
}

int HomeHeaderView::XpInLevel(std::span<const std::int32_t> xpLevels, int level)
{
    // The level is used directly as the index: in a table of 0, 50 and 100, level 2 gives 100 and
    // level 3 gives 0. The sign is tested before the cast, which would turn a negative level into
    // a huge index.
    if (level < 0 || static_cast<std::size_t>(level) >= xpLevels.size()) return 0;
    return xpLevels[static_cast<std::size_t>(level)];
}

void HomeHeaderView::Awake()
{
    // SpawnCurrency draws its scatter offsets from this generator, so it is seeded before the
    // first token can fly.
    _rndGenerator.SetSeed(
        vexa::platform::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (HasParts())
    {
        const HomeHeaderViewParts& parts = Parts();
        // The token shows the unit alone.
        parts.TxtExpUnit->SetText(Trimmed(Translator::Format(Translator::GetTranslation().label_xp, "")));
        // The handlers capture the view and ask for Parts() again at the click, so they hold no
        // reference to the local above.
        Wire(parts.BtnAntimatter->OnClick,
             [this] { OnAntimatterInfoClick.Invoke(RectOf(*Parts().BtnAntimatter)); });
        Wire(parts.BtnCredits->OnClick, [this] { OnCreditsInfoClick.Invoke(RectOf(*Parts().BtnCredits)); });
        Wire(parts.BtnExperience->OnClick,
             [this] { OnExperienceInfoClick.Invoke(RectOf(*Parts().BtnExperience)); });
        Wire(parts.BtnSettings->OnClick, [this] { OnSettingsClick.Invoke(); });
    }
    GameView::Awake();
}

void HomeHeaderView::Update()
{
    const bool keyboard = vexa::platform::TouchScreenKeyboard::IsVisible();
    // Visibility is compared with the keyboard state each frame, so Hide and Show run only when
    // the two disagree and not on every update.
    if (IsVisible() && keyboard)
        Hide();
    else if (!IsVisible() && !keyboard)
    {
        Show();
        // Applied again after Show, so that the value last given to SetInteractable decides
        // whether the header takes taps.
        CanvasGroup().SetInteractable(_interactable);
    }
}

void HomeHeaderView::OnDestroy()
{
    StopLoop(_creditsLoopSound);
    StopLoop(_antimatterLoopSound);
    // The callbacks of these tweens and of the sequences below capture the view, so none may run
    // once it is gone.
    for (vexa::platform::TweenId id : {_adjustSoftTweenId, _adjustHardTweenId, _adjustExpTweenId})
        Tweens::Cancel(id);
    for (auto& sequence : _shakes) sequence.Cancel();
    for (auto& sequence : _spawnSequences) sequence.Cancel();
    _shakes.clear();
    _spawnSequences.clear();
    ViewWithParts::OnDestroy();
}

void HomeHeaderView::SetSoundManager(std::shared_ptr<vexa::platform::ISoundManager> soundManager)
{
    // May be null: the places that play or stop a sound test for it, and the labels count without
    // sound.
    _soundManager = std::move(soundManager);
}

void HomeHeaderView::SetInteractable(bool interactable)
{
    // Kept besides being applied, because Update needs it when the header comes back after the
    // keyboard closes.
    _interactable = interactable;
    CanvasGroup().SetInteractable(interactable);
}

void HomeHeaderView::InitCurrencies(const BankEntity& bank)
{
    Parts().TxtAmountHardCurrency->SetText(Number(bank.hard));
    Parts().TxtAmountSoftCurrency->SetText(Number(bank.soft));
}

void HomeHeaderView::InitExp(const ProgressionEntity& progression, int maxXpInLevel)
{
    const HomeHeaderViewParts& parts = Parts();
    parts.TxtExperiencePoints->SetText(Experience(progression.xp_in_level));
    parts.TxtPlayerLevel->SetText(std::to_string(progression.player_level));
    // A maximum of 0 means that the level has no known size; the bar is then full, as in
    // ExperienceAt.
    SetBar(*parts.ImgLevelFill, maxXpInLevel == 0 ? 1.0f
                                                  : static_cast<float>(progression.xp_in_level) /
                                                        static_cast<float>(maxXpInLevel));
}

void HomeHeaderView::ResetCounting()
{
    _softIsCounting = false;
    _hardIsCounting = false;
    _currencySoundIsPlaying = false;
    _xpSoundIsPlaying = false;
}

void HomeHeaderView::AnimatedCurrencies(const BankEntity& actual, const BankEntity& retained)
{
    const HomeHeaderViewParts& parts = Parts();
    const int soft = actual.soft;
    const int softBefore = retained.soft;
    // The callbacks hold plain copies of the amounts, because they run when a token arrives, long
    // after the two bank rows passed by reference may be gone.
    SpawnCurrency(
        *parts.SoftCurrency, parts.IconSoftCurrency->GetTransform().Position(),
        [this, soft, softBefore] { UpdateSoftCurrencyLabel(soft, softBefore, true); },
        TokenCount(CreditsTokenThresholds, actual.soft - retained.soft));
    const int hard = actual.hard;
    const int hardBefore = retained.hard;
    SpawnCurrency(
        *parts.HardCurrency, parts.IconHardCurrency->GetTransform().Position(),
        [this, hard, hardBefore] { UpdateHardCurrencyLabel(hard, hardBefore, true); },
        TokenCount(AntimatterTokenThresholds, actual.hard - retained.hard));
}

void HomeHeaderView::UpdateSoftCurrencyLabel(int actual, int retained, bool playSound)
{
    Count({Parts().TxtAmountSoftCurrency.Get(), Parts().SoftCurrencySymbol.Get(), CreditsPipSound,
           CreditsCompleteSound, _softIsCounting, _adjustSoftTweenId, _creditsLoopSound},
          actual, retained, playSound);
}

void HomeHeaderView::UpdateHardCurrencyLabel(int actual, int retained, bool playSound)
{
    Count({Parts().TxtAmountHardCurrency.Get(), Parts().HardCurrencySymbol.Get(), AntimatterPipSound,
           AntimatterCompleteSound, _hardIsCounting, _adjustHardTweenId, _antimatterLoopSound},
          actual, retained, playSound);
}

// Runs the label from the retained to the actual amount in CountSeconds, upwards or downwards
// alike, while a looping sound plays; on completion the loop stops and the closing sound follows.
void HomeHeaderView::Count(Counter counter, int actual, int retained, bool playSound)
{
    if (counter.IsCounting) return;
    if (counter.Symbol != nullptr) SymbolShake(*counter.Symbol);
    // The tween can outlast the text object, so each step goes through a handle that turns null
    // when the object is destroyed.
    vexa::platform::Handle<vexa::platform::Text> amount(counter.Amount);
    // The completion callback uses this address after Count has returned, so the LoopSound member
    // of Counter has to refer to the view's own field and not to a copy.
    vexa::platform::SoundHandle* loop = &counter.LoopSound;
    const std::string_view complete = counter.CompleteSound;
    counter.TweenId = Tweens::Value(&GetGameObject(), static_cast<float>(retained),
                                    static_cast<float>(actual), CountSeconds,
                                    [amount](float value) {
                                        // Rounded and not cut off, so that a float just below a
                                        // whole number, such as 99.9999, shows 100.
                                        if (auto* text = amount.Get())
                                            text->SetText(Number(static_cast<int>(std::lround(value))));
                                    })
                          .SetOnComplete([this, loop, complete, playSound] {
                              StopLoop(*loop);
                              if (_soundManager) _soundManager->PlayEffect(complete);
                              _currencySoundIsPlaying = !playSound;
                          })
                          .Id();
    // Both currencies share this flag. When soft and hard count at the same time, the first to
    // start gets the loop and the other runs without one, though each still plays its own
    // completion sound.
    if (!_currencySoundIsPlaying)
    {
        if (_soundManager && !_soundManager->IsPlaying(counter.LoopSound))
        {
            vexa::platform::EffectOptions looping;
            looping.Loop = true;
            counter.LoopSound = _soundManager->PlayEffect(counter.PipSound, looping);
        }
        _currencySoundIsPlaying = true;
    }
    counter.IsCounting = true;
}

void HomeHeaderView::StopLoop(vexa::platform::SoundHandle& sound)
{
    if (_soundManager && sound) _soundManager->Stop(sound);
    // Cleared even without a sound manager, so that stopping the same loop again does nothing.
    sound = {};
}

// Each token fades in, scatters, waits for its turn, flies to the icon, runs the callback, fades
// out and is destroyed. With an image, token 0 arrives after 0.1 + 0.3 + 0.75 = 1.15 seconds;
// token 4 waits 4 * 0.05 = 0.2 seconds longer and arrives after 1.35. An amount of 0 spawns
// nothing, and the callback is not run.
void HomeHeaderView::SpawnCurrency(const GameObject& tokenTemplate, vexa::platform::Vector3 end,
                                   std::function<void()> callback, int amount)
{
    GameObject& spawn = *Parts().CurrencySpawn;
    const float spawnZ = spawn.GetTransform().Position().z;
    for (int index = 0; index < amount; ++index)
    {
        GameObject* token = GameObject::Instantiate(tokenTemplate, &spawn);
        token->GetTransform().SetLocalPosition(vexa::platform::Vector3::Zero());
        token->SetActive(true);
        // Each quarter of the tokens scatters into its own quadrant around the spawn point.
        const bool right = index % 4 < 2;
        // Index 0 goes right and up, 1 right and down, 2 left and down, 3 left and up; index 4
        // starts over.
        const bool up = index % 4 == 0 || index % 4 == 3;
        const int x = right ? _rndGenerator.Range(0, TokenScatter) : _rndGenerator.Range(-TokenScatter, 0);
        const int y = up ? _rndGenerator.Range(0, TokenScatter) : _rndGenerator.Range(-TokenScatter, 0);
        const vexa::platform::Vector3 scatter{static_cast<float>(x), static_cast<float>(y), spawnZ};
        auto* image = token->GetComponent<vexa::platform::Image>();
        // The fades read and write the colour through this handle, so a step that comes after the
        // image is destroyed does nothing.
        vexa::platform::Handle<vexa::platform::Image> faded(image);
        const auto alpha = [faded] { return faded ? faded->GetColor().a : 0.0f; };
        const auto setAlpha = [faded](float value) {
            if (!faded) return;
            vexa::platform::Color color = faded->GetColor();
            color.a = value;
            faded->SetColor(color);
        };
        vexa::platform::Handle<GameObject> flying(token);
        vexa::platform::TweenSequence sequence(token);
        // A token without an image skips both fades but still flies and still runs the callback.
        if (image != nullptr)
            sequence.Append(Tweens::Alpha(token, alpha, setAlpha, 1.0f, TokenFadeInSeconds));
        // The callback is copied into every token's sequence; moving it would leave the tokens
        // after the first with an empty one.
        sequence
            .Append(Tweens::MoveLocal(*token, scatter, TokenScatterSeconds)
                        .SetEase(vexa::platform::Ease::OutExpo))
            .AppendInterval(static_cast<float>(index) * TokenStaggerSeconds)
            .Append(Tweens::Move(*token, end, TokenFlightSeconds).SetEase(vexa::platform::Ease::InQuint))
            .AppendCallback(callback);
        if (image != nullptr)
            sequence.Append(Tweens::Alpha(token, alpha, setAlpha, 0.0f, TokenFadeOutSeconds));
        // Destruction is the last step, so the fade-out can finish; the handle covers a token that
        // has already been destroyed some other way.
        sequence.AppendCallback([flying] {
            if (flying) GameObject::Destroy(flying.Get());
        });
        _spawnSequences.push_back(std::move(sequence));
    }
    // The sequences of tokens already gone have ended; only the running ones are kept.
    std::erase_if(_spawnSequences,
                  [](const vexa::platform::TweenSequence& kept) { return !kept.IsPlaying(); });
}

void HomeHeaderView::SymbolShake(GameObject& symbol)
{
    // Read before any step moves the symbol: the steps swing 0.2 to either side of this point, and
    // the last move returns to it.
    const float x0 = symbol.GetTransform().Position().x;
    vexa::platform::TweenSequence shake(&symbol);
    for (int step = 0; step < AmountSymbolShakes; ++step)
        shake.Append(
            Tweens::MoveX(symbol, step % 2 == 0 ? x0 + ShakeDistance : x0 - ShakeDistance, ShakeStepSeconds)
                .SetEase(vexa::platform::Ease::InOutBounce));
    // The scaling ends at 1, not at a remembered value, so the symbol is expected to rest at a
    // scale of 1.
    shake.Append(Tweens::MoveX(symbol, x0, ShakeReturnSeconds))
        .Append(Tweens::Scale(symbol, {ShakeScale, ShakeScale, 1.0f}, ShakeScaleSeconds))
        .Append(Tweens::Scale(symbol, {1.0f, 1.0f, 1.0f}, ShakeScaleSeconds));
    // Finished shakes are dropped here, so the list does not grow with every change of a value.
    std::erase_if(_shakes, [](const vexa::platform::TweenSequence& kept) { return !kept.IsPlaying(); });
    _shakes.push_back(std::move(shake));
}

void HomeHeaderView::UpdatePlayerLevel(const ProgressionEntity& actual, const ProgressionEntity& retained,
                                       std::vector<std::int32_t> xpLevels)
{
    _xpSoundIsPlaying = false;
    _expIsCounting = false;
    // From 30 to 80 points the gain is 50. From 180 to 20 it is -160, which the next step replaces
    // with the table entry of the new level.
    int gain = actual.xp_in_level - retained.xp_in_level;
    // Less experience than before: a level was gained, and the new level's whole experience flies in.
    if (gain < 0) gain = XpInLevel(xpLevels, actual.player_level);
    const HomeHeaderViewParts& parts = Parts();
    // The tokens arrive after this call has returned, so the rows and the table must be owned by
    // the callback. Shared pointers let the callback copies of all tokens use one set of data.
    auto now = std::make_shared<ProgressionEntity>(actual);
    auto before = std::make_shared<ProgressionEntity>(retained);
    auto levels = std::make_shared<std::vector<std::int32_t>>(std::move(xpLevels));
    SpawnCurrency(
        *parts.Exp, parts.IconExperiencePoints->GetTransform().Position(),
        [this, now, before, levels] { PlayerLvlUpdateComplete(*now, *before, *levels); },
        TokenCount(ExperienceTokenThresholds, gain));
}

// Runs once per arriving token. The first starts the count and the sound; the later ones only
// write the level number again.
void HomeHeaderView::PlayerLvlUpdateComplete(const ProgressionEntity& actual,
                                             const ProgressionEntity& retained,
                                             const std::vector<std::int32_t>& xpLevels)
{
    const HomeHeaderViewParts& parts = Parts();
    if (!_expIsCounting)
    {
        SymbolShake(*parts.XpSymbol);
        const bool levelGained = retained.player_level < actual.player_level;
        const int previousLevelXp = XpInLevel(xpLevels, retained.player_level);
        const int levelXp = XpInLevel(xpLevels, actual.player_level);
        const int from = retained.xp_in_level;
        // After a level gain the target includes the old level's size, so the count never runs
        // backwards through the level change. From 80 of 100 to 30 in the next level it runs from
        // 80 to 130, and ExperienceAt shows the final 130 as 30.
        const int to = actual.xp_in_level + (levelGained ? previousLevelXp : 0);
        vexa::platform::Handle<vexa::platform::Text> text(parts.TxtExperiencePoints.Get());
        vexa::platform::Handle<GameObject> fill(parts.ImgLevelFill.Get());
        _adjustExpTweenId =
            Tweens::Value(&GetGameObject(), static_cast<float>(from), static_cast<float>(to), CountSeconds,
                          [text, fill, levelGained, previousLevelXp, levelXp](float value) {
                              const ExperienceStep step = ExperienceAt(static_cast<int>(std::lround(value)),
                                                                       levelGained, previousLevelXp, levelXp);
                              if (fill) SetBar(*fill, step.Bar);
                              if (text) text->SetText(Experience(step.Shown));
                          })
                .SetOnComplete([this] { _xpSoundIsPlaying = false; })
                .Id();
        if (!_xpSoundIsPlaying)
        {
            if (_soundManager) _soundManager->PlayEffect(ExperienceGainSound);
            _xpSoundIsPlaying = true;
        }
        _expIsCounting = true;
    }
    // Stands outside the test above, so the new level number appears with the first token, while
    // the points are still counting.
    parts.TxtPlayerLevel->SetText(std::to_string(actual.player_level));
}

}  // namespace vexa::game::home::shell
