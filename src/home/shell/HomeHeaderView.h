#pragma once

#include "data/rows/AccountRows.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundHandle.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/math/RandomGenerator.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace vexa::game::home::shell
{

// What the home header's builder hands over.
struct HomeHeaderViewParts
{
    ViewPart<vexa::platform::Text> TxtAmountHardCurrency;
    ViewPart<vexa::platform::GameObject> IconHardCurrency;
    ViewPart<vexa::platform::Text> TxtAmountSoftCurrency;
    ViewPart<vexa::platform::GameObject> IconSoftCurrency;
    // The experience bar, filled by its horizontal scale.
    ViewPart<vexa::platform::GameObject> ImgLevelFill;
    ViewPart<vexa::platform::Text> TxtExperiencePoints;
    ViewPart<vexa::platform::GameObject> IconExperiencePoints;
    ViewPart<vexa::platform::Text> TxtPlayerLevel;
    ViewPart<vexa::platform::Button> BtnAntimatter;
    ViewPart<vexa::platform::Button> BtnExperience;
    ViewPart<vexa::platform::Button> BtnCredits;
    ViewPart<vexa::platform::Button> BtnSettings;
    // Where the tokens appear.
    ViewPart<vexa::platform::GameObject> CurrencySpawn;
    // The token templates: inactive objects whose image the flight fades.
    ViewPart<vexa::platform::GameObject> SoftCurrency;
    ViewPart<vexa::platform::GameObject> HardCurrency;
    ViewPart<vexa::platform::GameObject> Exp;
    // The text inside the experience token.
    ViewPart<vexa::platform::Text> TxtExpUnit;
    ViewPart<vexa::platform::GameObject> SoftCurrencySymbol;
    ViewPart<vexa::platform::GameObject> HardCurrencySymbol;
    ViewPart<vexa::platform::GameObject> XpSymbol;
};

// The header of the home screens: credits, antimatter, the experience in the level with its bar, the level
// and the settings button. A gain flies in as tokens from the spawn point to its icon, and the first token
// to arrive counts the number up from the value the player saw last, with a tick loop, a shaking symbol and
// a closing sound. While the on-screen keyboard shows, the header hides.
class HomeHeaderView : public ViewWithParts<GameView, HomeHeaderViewParts>
{
public:
    static constexpr int AmountSymbolShakes = 20;
    static constexpr float CountSeconds = 1.5f;
    // How many tokens fly for a gain: as many as the leading thresholds the gain reaches.
    static constexpr std::array<int, 10> CreditsTokenThresholds{1,   6,    21,   50,   100,
                                                                250, 1000, 2500, 5000, 10000};
    static constexpr std::array<int, 10> AntimatterTokenThresholds{1, 2, 3, 4, 5, 10, 81, 1200, 2500, 5000};
    static constexpr std::array<int, 10> ExperienceTokenThresholds{1, 4, 5, 11, 50, 100, 250, 400, 600, 800};

    static constexpr std::string_view CreditsPipSound = "sfx_ui_credits_pip";
    static constexpr std::string_view CreditsCompleteSound = "sfx_ui_credits_complete";
    static constexpr std::string_view AntimatterPipSound = "sfx_ui_antimatter_pip";
    static constexpr std::string_view AntimatterCompleteSound = "sfx_ui_antimatter_complete";
    static constexpr std::string_view ExperienceGainSound = "sfx_ui_XP_gain";
    // The clips above with their lengths in seconds (the pips one pass of their loop), for the sound
    // manager to register.
    struct SoundClip
    {
        std::string_view Name;
        float Seconds;
    };
    static constexpr std::array<SoundClip, 5> SoundClips{{{CreditsPipSound, 0.2f},
                                                          {CreditsCompleteSound, 0.6f},
                                                          {AntimatterPipSound, 0.2f},
                                                          {AntimatterCompleteSound, 0.6f},
                                                          {ExperienceGainSound, 1.2f}}};

    static int TokenCount(std::span<const int> thresholds, int gain);

    // The experience bar and number at value `value` of a count; `levelGained` when the count runs on past
    // the old level's `previousLevelXp` into the new level of `levelXp`.
    struct ExperienceStep
    {
        float Bar = 0.0f;
        int Shown = 0;
    };
    static ExperienceStep ExperienceAt(int value, bool levelGained, int previousLevelXp, int levelXp);
    // The experience needed in `level`; 0 beyond the table.
    static int XpInLevel(std::span<const std::int32_t> xpLevels, int level);

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<vexa::platform::RectTransform*> OnAntimatterInfoClick;
    vexa::platform::UiEvent<vexa::platform::RectTransform*> OnCreditsInfoClick;
    vexa::platform::UiEvent<vexa::platform::RectTransform*> OnExperienceInfoClick;
    vexa::platform::UiEvent<> OnSettingsClick;

    void SetSoundManager(std::shared_ptr<vexa::platform::ISoundManager> soundManager);
    // Whether the buttons react; kept through the keyboard's hiding and showing.
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return _interactable; }

    void InitCurrencies(const BankEntity& bank);
    void InitExp(const ProgressionEntity& progression, int maxXpInLevel);
    void ResetCounting();
    void AnimatedCurrencies(const BankEntity& actual, const BankEntity& retained);
    void UpdateSoftCurrencyLabel(int actual, int retained, bool playSound);
    void UpdateHardCurrencyLabel(int actual, int retained, bool playSound);
    void UpdatePlayerLevel(const ProgressionEntity& actual, const ProgressionEntity& retained,
                           std::vector<std::int32_t> xpLevels);
    // `amount` tokens of `tokenTemplate` fly to `end`; `callback` runs at each arrival.
    void SpawnCurrency(const vexa::platform::GameObject& tokenTemplate, vexa::platform::Vector3 end,
                       std::function<void()> callback, int amount);
    void SymbolShake(vexa::platform::GameObject& symbol);
    void PlayerLvlUpdateComplete(const ProgressionEntity& actual, const ProgressionEntity& retained,
                                 const std::vector<std::int32_t>& xpLevels);

    bool IsSoftCounting() const { return _softIsCounting; }
    bool IsHardCounting() const { return _hardIsCounting; }
    bool IsCurrencySoundPlaying() const { return _currencySoundIsPlaying; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Counter
    {
        vexa::platform::Text* Amount;
        vexa::platform::GameObject* Symbol;
        std::string_view PipSound;
        std::string_view CompleteSound;
        bool& IsCounting;
        vexa::platform::TweenId& TweenId;
        vexa::platform::SoundHandle& LoopSound;
    };
    void Count(Counter counter, int actual, int retained, bool playSound);
    void StopLoop(vexa::platform::SoundHandle& sound);

    std::shared_ptr<vexa::platform::ISoundManager> _soundManager;
    vexa::platform::SoundHandle _creditsLoopSound{};
    vexa::platform::SoundHandle _antimatterLoopSound{};
    bool _softIsCounting = false;
    bool _hardIsCounting = false;
    bool _expIsCounting = false;
    // One flag for both currencies: only the count that starts first ticks.
    bool _currencySoundIsPlaying = false;
    bool _xpSoundIsPlaying = false;
    bool _interactable = true;
    vexa::platform::TweenId _adjustSoftTweenId = 0;
    vexa::platform::TweenId _adjustHardTweenId = 0;
    vexa::platform::TweenId _adjustExpTweenId = 0;
    std::vector<vexa::platform::TweenSequence> _spawnSequences;
    std::vector<vexa::platform::TweenSequence> _shakes;
    vexa::platform::RandomGenerator _rndGenerator;
};

}  // namespace vexa::game::home::shell
