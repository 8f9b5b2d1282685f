#pragma once

#include "framework/localisation/CultureInfo.h"
#include "framework/localisation/LanguageAsset.h"
#include "framework/localisation/TextFormatter.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::platform
{
class IPreferences;
}

namespace vexa::game
{

// The one localisation service: the text tables of every language, the current language and culture, and
// formatting that never throws. A process-wide singleton, made on first use from the configured sources.
class Translator
{
public:
    static constexpr std::string_view PlayerPrefLanguage = "player_pref_language";
    static constexpr std::string_view English = "en-US";

    static constexpr std::string_view CardTypePrefix = "label_card_type_";
    static constexpr std::string_view LabelPowerUpPrefix = "label_power_up_";
    static constexpr std::string_view LabelPerkPrefix = "label_perk_";
    static constexpr std::string_view LabelComponentPrefix = "label_component_";
    static constexpr std::string_view LabelCarPrefix = "label_car_";
    static constexpr std::string_view LabelPrefix = "label_";
    static constexpr std::string_view LabelLeaguePrefix = "label_league_";
    static constexpr std::string_view LabelRarityPrefix = "label_rarity_";
    static constexpr std::string_view LabelSpecialOfferPrefix = "label_special_offer_";
    static constexpr std::string_view LabelStatPrefix = "label_stat_";
    static constexpr std::string_view LabelTeamRolePrefix = "label_team_role_";
    static constexpr std::string_view LabelTeamLocationPrefix = "label_team_location_";
    static constexpr std::string_view LabelToolboxPrefix = "label_toolbox_";
    static constexpr std::string_view LabelTrackPrefix = "label_track_";
    static constexpr std::string_view TextPowerUpDescPrefix = "text_descr_";
    static constexpr std::string_view TextPerkDescPrefix = "text_desc_perk_";
    static constexpr std::string_view TextCarDescPrefix = "text_desc_car_";
    static constexpr std::string_view TextComponentDescPrefix = "text_desc_component_";
    static constexpr std::string_view LabelQuestPrefix = "label_quest_";
    static constexpr std::string_view TextQuestPrefix = "text_quest_";
    static constexpr std::string_view AchievementNamePrefix = "label_achievement_";
    static constexpr std::string_view AchievementDescPrefix = "text_achievement_";
    static constexpr std::string_view LabelCurrencyPrefix = "label_currency_";
    static constexpr std::string_view LabelTeamTypePrefix = "label_team_type_";
    static constexpr std::string_view UsefulTipPrefix = "text_useful_tip_";
    static constexpr std::string_view FunnyTipPrefix = "text_funny_tip_";
    static constexpr std::string_view LabelChallengePrefix = "label_challenge_";
    static constexpr std::string_view LabelBoosterPrefix = "label_boost_";
    static constexpr std::string_view TextBoosterInfoPrefix = "text_boost_info_";
    static constexpr std::string_view LabelBoosterInfoPrefix = "label_boost_info_";

    // Where the singleton reads from when it is made; set once at start (tests may set it again and reset).
    struct Sources
    {
        std::filesystem::path languageBundle;
        vexa::platform::IPreferences* preferences = nullptr;
        std::string deviceRegion = "US";
        std::string deviceCulture = "en-US";
    };
    static void Configure(Sources sources);
    static void ResetForTests();

    static Translator& Instance();

    // A text by key, falling back to English and then to "Miss #" + key.
    static std::string GetTranslation(std::string_view key);
    // The current language's table as it is: no fallback.
    static const LanguageAsset& GetTranslation();
    std::string GetTranslationText(std::string_view key) const;

    const LanguageAsset& language() const;
    const LanguageAsset& english() const;
    std::int32_t index_eng() const;
    std::int32_t CurrentIndex() const { return _index; }
    std::int32_t FindLanguage(std::string_view tag) const;
    // Empty when the bundle loaded with its English table; otherwise why not, and start-up must stop.
    const std::string& LoadError() const { return _loadError; }
    void SetLanguage(std::string_view tag);
    void SetLanguage(std::int32_t index);

    // Language changes, raised synchronously in subscription order. Subscribers remove themselves.
    using UpdateToken = std::uint64_t;
    static UpdateToken AddOnUpdate(std::function<void()> listener);
    static void RemoveOnUpdate(UpdateToken token);

    // Builds the formatting culture from a language tag and the device's region (see the source).
    static void SetupCulture(std::string_view languageId);
    static const CultureInfo& Culture();

    // Composite formatting in the current culture; a format error is logged and the format comes back as is.
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args)
    {
        const std::vector<FormatArgument> arguments = {ToFormatArgument(args)...};
        return FormatArguments(format, arguments);
    }
    static std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments);

    // Upper case by the rules of the current culture's language (button labels are shown in capitals).
    static std::string ToUpper(std::string_view text);

private:
    Translator() = default;
    void Init();

    LanguageAssetBundle _asset;
    std::int32_t _index = 0;
    mutable std::int32_t _indexEnglish = -1;
    LanguageAsset _empty;
    std::string _loadError;
};

// A listener of language changes held for as long as its owner wants it: Start subscribes once, Stop and
// the destructor unsubscribe. A copy holds no subscription; its owner starts its own.
class LanguageSubscription
{
public:
    LanguageSubscription() = default;
    LanguageSubscription(const LanguageSubscription&) {}
    LanguageSubscription& operator=(const LanguageSubscription&) = delete;
    ~LanguageSubscription() { Stop(); }

    void Start(std::function<void()> listener)
    {
        if (!_token) _token = Translator::AddOnUpdate(std::move(listener));
    }
    void Stop()
    {
        if (!_token) return;
        Translator::RemoveOnUpdate(*_token);
        _token.reset();
    }

private:
    std::optional<Translator::UpdateToken> _token;
};

}  // namespace vexa::game
