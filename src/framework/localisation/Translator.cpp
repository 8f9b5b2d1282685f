/*
 * Looks up game texts by key in the chosen language with English as fallback, and formats and
 * upper-cases them by the current culture. One state object holds the sources, the single
 * Translator, the culture and the update listeners. Configure has to run before the first look-up,
 * because the instance loads its bundle and stored language once, on first use. Language and
 * culture are separate: SetLanguage changes the texts and calls the listeners, SetupCulture
 * changes only how numbers and letters are written.
 */
#include "framework/localisation/Translator.h"

#include "platform/core/Log.h"
#include "platform/device/IPreferences.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace vexa::game
{
namespace
{
using vexa::platform::Log;

struct TranslatorState
{
    // Recursive because loading runs under this lock and a look-up made meanwhile enters Instance
    // again on the same thread; a plain mutex would deadlock there.
    std::recursive_mutex padlock;
    std::unique_ptr<Translator> singleton;
    Translator::Sources sources;
    std::optional<CultureInfo> culture;
    struct Listener
    {
        Translator::UpdateToken token;
        std::function<void()> callback;
    };
    std::vector<Listener> listeners;
    // Counts up and is not reset with the listeners, so an old token cannot match a newer
    // listener.
    Translator::UpdateToken nextToken = 1;
};

// Built on first call, so it can be used from other static initialisers whatever their order.
TranslatorState& State()
{
    static TranslatorState state;
    return state;
}

std::string Missing(std::string_view key) { return "Miss #" + std::string(key); }

// Falls back from the likely region to the bare language and then to English, which CultureInfo
// must therefore know.
CultureInfo SpecificCultureOf(std::string_view language)
{
    // The specific culture of a neutral language: its most likely region ("fr" gives "fr-FR").
    icu::Locale locale(std::string(language).c_str());
    UErrorCode status = U_ZERO_ERROR;
    locale.addLikelySubtags(status);
    if (U_SUCCESS(status) && locale.getCountry()[0] != '\0')
        if (auto culture = CultureInfo::Find(std::string(language) + "-" + locale.getCountry()))
            return *culture;
    if (auto culture = CultureInfo::Find(language)) return *culture;
    return *CultureInfo::Find(Translator::English);
}
}  // namespace

// An instance that already exists does not reload its bundle; only the device region and culture
// are still read later.
void Translator::Configure(Sources sources)
{
    std::lock_guard lock(State().padlock);
    State().sources = std::move(sources);
}

void Translator::ResetForTests()
{
    std::lock_guard lock(State().padlock);
    State().singleton.reset();
    State().culture.reset();
    State().listeners.clear();
    // The sources of the previous test (its preferences object among them) are gone with it.
    State().sources = {};
}

Translator& Translator::Instance()
{
    TranslatorState& state = State();
    std::lock_guard lock(state.padlock);
    if (state.singleton) return *state.singleton;
    // Stored before loading, so that look-ups made while loading find this instance.
    state.singleton.reset(new Translator());
    state.singleton->Init();
    return *state.singleton;
}

// A failed load does not stop the program: the error is kept and logged, and look-ups go on with
// whatever tables there are.
void Translator::Init()
{
    const Sources& sources = State().sources;
    std::string error;
    if (auto bundle = LanguageAssetBundle::Load(sources.languageBundle, error))
        _asset = std::move(*bundle);
    else
        _loadError = "language bundle not loaded: " + error;
    // Tested only after a successful load, so the first error is not overwritten.
    if (_loadError.empty() && index_eng() < 0)
        _loadError = "the language bundle " + sources.languageBundle.string() + " has no \"" +
                     std::string(English) + "\" table";
    if (!_loadError.empty()) Log::Error("{}", _loadError);
    const std::string stored = sources.preferences != nullptr
                                   ? sources.preferences->GetString(PlayerPrefLanguage, "")
                                   : std::string();
    _index = FindLanguage(stored);
}

std::string Translator::GetTranslation(std::string_view key) { return Instance().GetTranslationText(key); }

const LanguageAsset& Translator::GetTranslation() { return Instance().language(); }

// Tries the current language, then English, then returns the marker "Miss #" with the key, so a
// gap is visible on screen. Only an unknown key is logged. FieldOf yields a pointer to member,
// which lets the same field be read from both tables.
std::string Translator::GetTranslationText(std::string_view key) const
{
    const auto field = LanguageAsset::FieldOf(key);
    if (!field)
    {
        Log::Error("[{}] : The given key was not present in the dictionary.", key);
        return Missing(key);
    }
    const std::string& current = language().*(*field);
    if (!current.empty()) return current;
    const std::string& fallback = english().*(*field);
    return fallback.empty() ? Missing(key) : fallback;
}

// The index is checked here and not where it is set, so -1 or a number past the end gives the
// empty table.
const LanguageAsset& Translator::language() const
{
    if (_index < 0 || static_cast<std::size_t>(_index) >= _asset.assets.size()) return _empty;
    return _asset.assets[static_cast<std::size_t>(_index)];
}

const LanguageAsset& Translator::english() const
{
    const std::int32_t index = index_eng();
    if (index < 0 || static_cast<std::size_t>(index) >= _asset.assets.size()) return _empty;
    return _asset.assets[static_cast<std::size_t>(index)];
}

// Remembers the position once found; while it is -1 each call searches again.
std::int32_t Translator::index_eng() const
{
    if (_indexEnglish < 0)
    {
        for (std::size_t i = 0; i < _asset.assets.size(); ++i)
            if (_asset.assets[i].Name == English)
            {
                _indexEnglish = static_cast<std::int32_t>(i);
                break;
            }
    }
    return _indexEnglish;
}

// Needs the exact table name. An empty tag means English without a log entry, an unknown one is
// logged first.
std::int32_t Translator::FindLanguage(std::string_view tag) const
{
    if (tag.empty()) return index_eng();
    for (std::size_t i = 0; i < _asset.assets.size(); ++i)
        if (_asset.assets[i].Name == tag) return static_cast<std::int32_t>(i);
    Log::Info("{} not found in Translator", tag);
    return index_eng();
}

void Translator::SetLanguage(std::string_view tag) { SetLanguage(FindLanguage(tag)); }

void Translator::SetLanguage(std::int32_t index)
{
    // Set before the callbacks, so listeners already read the new language.
    _index = index;
    // Works on a copy, so a callback may add or remove listeners; one added now waits for the next
    // change.
    const auto listeners = State().listeners;
    for (const auto& listener : listeners)
    {
        // A listener removed by an earlier one in this round is not called.
        const auto& current = State().listeners;
        if (std::none_of(current.begin(), current.end(),
                         [&](const auto& l) { return l.token == listener.token; }))
            continue;
        listener.callback();
    }
}

Translator::UpdateToken Translator::AddOnUpdate(std::function<void()> listener)
{
    const UpdateToken token = State().nextToken++;
    State().listeners.push_back({token, std::move(listener)});
    return token;
}

void Translator::RemoveOnUpdate(UpdateToken token)
{
    std::erase_if(State().listeners, [token](const auto& listener) { return listener.token == token; });
}

// Keeps the player's region with the chosen language if such a culture exists: "en-US" on a device
// in "DE" tries "en-DE" first.
void Translator::SetupCulture(std::string_view languageId)
{
    const std::string_view language = languageId.substr(0, languageId.find('-'));
    if (auto regional = CultureInfo::Find(std::string(language) + "-" + State().sources.deviceRegion))
        State().culture = std::move(regional);
    else
        State().culture = SpecificCultureOf(language);
}

// Without an earlier SetupCulture the device's culture is taken on first use and kept. The
// reference points into the shared state, so a later SetupCulture changes what it shows.
const CultureInfo& Translator::Culture()
{
    TranslatorState& state = State();
    if (!state.culture)
    {
        auto device = CultureInfo::Find(state.sources.deviceCulture);
        state.culture = device ? *device : *CultureInfo::Find(English);
    }
    return *state.culture;
}

// A malformed format is logged and returned unfilled, so the caller still has a text to show.
std::string Translator::FormatArguments(std::string_view format, std::span<const FormatArgument> arguments)
{
    std::string result, error;
    if (TextFormatter::TryFormat(format, arguments, Culture(), result, error)) return result;
    Log::Error("Wrong string parameters: {}:{}", format, error);
    return std::string(format);
}

}  // namespace vexa::game

namespace vexa::game
{

// Case rules depend on the language: Turkish turns "i" into a dotted capital. The result may be
// longer than the input, as "ß" becomes "SS". A culture name ICU cannot read falls back to the
// root rules.
std::string Translator::ToUpper(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(Culture().Name, status);
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    unicode.toUpper(U_SUCCESS(status) ? locale : icu::Locale::getRoot());
    std::string upper;
    unicode.toUTF8String(upper);
    return upper;
}

}  // namespace vexa::game
