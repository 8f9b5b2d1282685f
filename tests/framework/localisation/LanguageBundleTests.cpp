/*
 * Checks the language file that ships with the client against the key list compiled into the game.
 * The fixture loads the file through LanguageAssetBundle for each test and keeps pointers to the
 * English and German tables, while RawKeys reads the same file again with simdjson to see the
 * names as written. The tests compare the two views: key names and their order, the placeholders
 * in the texts, and the fall-back from German to English through Translator. Without
 * VEXA_SOURCE_DIR the tests are skipped, since the file is found relative to that folder.
 */
#include "framework/localisation/CultureInfo.h"
#include "framework/localisation/LanguageAsset.h"
#include "framework/localisation/LanguageKeys.h"
#include "framework/localisation/TextFormatter.h"
#include "framework/localisation/Translator.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
// Expands VEXA_LANGUAGE_KEYS with a macro that turns each key into a string, so the names come out
// in declaration order and a key added to the list is covered without an edit here. The vector is
// built once, on the first call.
const std::vector<std::string_view>& DeclaredKeys()
{
    static const std::vector<std::string_view> keys = {
#define VEXA_LANGUAGE_KEY_NAME(key) #key,
        VEXA_LANGUAGE_KEYS(VEXA_LANGUAGE_KEY_NAME)
#undef VEXA_LANGUAGE_KEY_NAME
    };
    return keys;
}

// The result points into bundle.assets, so it is valid only while that vector is neither changed
// nor destroyed. Null means that no table has exactly this name.
const LanguageAsset* FindAsset(const LanguageAssetBundle& bundle, std::string_view name)
{
    for (const auto& asset : bundle.assets)
        if (asset.Name == name) return &asset;
    return nullptr;
}

const std::string& TextOf(const LanguageAsset& asset, std::string_view key)
{
    // FieldOf gives an optional pointer to member, which is dereferenced unchecked: key must be a
    // declared one.
    return asset.*(*LanguageAsset::FieldOf(key));
}

// The bundle the client ships, as the game reads it.
class LanguageBundleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* sourceFolder = std::getenv("VEXA_SOURCE_DIR");
        // A skip or a fatal failure in SetUp keeps the test body from running, so the bodies can
        // use english and german without a null check.
        if (sourceFolder == nullptr)
            GTEST_SKIP() << "VEXA_SOURCE_DIR is set when the tests run through CTest";
        file = std::filesystem::path(sourceFolder) / "assets/AssetBundles/language";
        std::string error;
        auto loaded = LanguageAssetBundle::Load(file, error);
        ASSERT_TRUE(loaded.has_value()) << error;
        // Moved into the member before the look-ups, because the pointers must refer to the bundle
        // that outlives SetUp.
        bundle = std::move(*loaded);
        english = FindAsset(bundle, Translator::English);
        german = FindAsset(bundle, "de-DE");
        ASSERT_NE(english, nullptr);
        ASSERT_NE(german, nullptr);
    }
    void TearDown() override { Translator::ResetForTests(); }

    // The key names as written in the file, per language, in file order. The loader drops names it does
    // not know without a word, so a misspelt key would otherwise only show as a missing text.
    std::map<std::string, std::vector<std::string>> RawKeys() const
    {
        std::map<std::string, std::vector<std::string>> keys;
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        // An unreadable file or a missing assets array gives an empty map, which the callers then
        // meet as a failing count() or at().
        if (parser.load(file.string()).get(root) != simdjson::SUCCESS) return keys;
        simdjson::dom::array assets;
        if (root["languages"]["assets"].get_array().get(assets) != simdjson::SUCCESS) return keys;
        for (auto asset : assets)
        {
            std::string_view name;
            simdjson::dom::object texts;
            if (asset["name"].get_string().get(name) != simdjson::SUCCESS ||
                asset["texts"].get_object().get(texts) != simdjson::SUCCESS)
                continue;
            auto& names = keys[std::string(name)];
            // The parser owns the key characters, so they are copied before it goes out of scope.
            // A key listed twice is kept twice and so spoils the order comparison.
            for (auto text : texts) names.emplace_back(text.key);
        }
        return keys;
    }

    std::filesystem::path file;
    LanguageAssetBundle bundle;
    const LanguageAsset* english = nullptr;
    const LanguageAsset* german = nullptr;
};

TEST_F(LanguageBundleTest, EnglishIsTheFallbackAndHasATextForEveryKeyInDeclaredOrder)
{
    EXPECT_EQ(bundle.fallback.Name, Translator::English);
    for (std::string_view key : DeclaredKeys())
    {
        SCOPED_TRACE(std::string(key));
        EXPECT_FALSE(TextOf(*english, key).empty());
    }

    const auto raw = RawKeys();
    ASSERT_EQ(raw.count(std::string(Translator::English)), 1u);
    const auto& englishKeys = raw.at(std::string(Translator::English));
    // With four iterators std::equal also compares the lengths, so a missing or surplus key fails
    // as well as a swapped one.
    EXPECT_TRUE(
        std::equal(englishKeys.begin(), englishKeys.end(), DeclaredKeys().begin(), DeclaredKeys().end()))
        << "the English table holds " << englishKeys.size() << " keys, not the " << DeclaredKeys().size()
        << " declared ones in their order";
    for (const auto& [language, keys] : raw)
        for (const auto& key : keys)
        {
            SCOPED_TRACE(language + " " + key);
            EXPECT_TRUE(LanguageAsset::FieldOf(key).has_value());
        }
}

TEST_F(LanguageBundleTest, EveryTextHasWellFormedPlaceholders)
{
    // Ten arguments cover every placeholder the game fills, so a failure means a malformed text, such as a
    // stray brace or a placeholder beyond {9}.
    const std::vector<FormatArgument> arguments(10, FormatArgument(std::string("x")));
    const CultureInfo culture = *CultureInfo::Find(Translator::English);
    for (const LanguageAsset* asset : {english, german})
        for (std::string_view key : DeclaredKeys())
        {
            const std::string& text = TextOf(*asset, key);
            // An empty German text is normal, and its English replacement is checked in the
            // English pass.
            if (text.empty()) continue;
            SCOPED_TRACE(asset->Name + " " + std::string(key) + ": " + text);
            std::string result, error;
            EXPECT_TRUE(TextFormatter::TryFormat(text, arguments, culture, result, error)) << error;
        }
}

TEST_F(LanguageBundleTest, GermanIsASmallTableThatLeavesTheRestToEnglish)
{
    std::size_t translated = 0;
    for (std::string_view key : DeclaredKeys())
        if (!TextOf(*german, key).empty()) ++translated;
    EXPECT_GT(translated, 0u);
    // The division is on integers: with 95 declared keys the limit would be 9, so at most 8 could
    // be translated.
    EXPECT_LT(translated, DeclaredKeys().size() / 10);
    EXPECT_FALSE(TextOf(*german, "label_race").empty());
    EXPECT_NE(TextOf(*german, "label_race"), TextOf(*english, "label_race"));

    // A key the file lists with an empty text must fall back just like an absent one.
    const auto raw = RawKeys();
    const auto& germanKeys = raw.at("de-DE");
    // At least one listed but empty key is required, so that the loop below meets this case and
    // not only absent keys.
    EXPECT_TRUE(std::any_of(germanKeys.begin(), germanKeys.end(),
                            [&](const std::string& key) { return TextOf(*german, key).empty(); }));

    Translator::ResetForTests();
    Translator::Configure({file, nullptr, "DE", "de-DE"});
    ASSERT_EQ(Translator::Instance().LoadError(), "");
    Translator::Instance().SetLanguage("de-DE");
    for (std::string_view key : DeclaredKeys())
    {
        SCOPED_TRACE(std::string(key));
        // The expected text follows the fall-back rule by hand: the German text unless it is
        // empty, otherwise the English one.
        const std::string& own = TextOf(*german, key);
        EXPECT_EQ(Translator::GetTranslation(key), own.empty() ? TextOf(*english, key) : own);
    }
}

}  // namespace
}  // namespace vexa::game
