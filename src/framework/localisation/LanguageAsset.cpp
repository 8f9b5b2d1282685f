/*
 * Loads language tables from JSON, using a map from key name to member pointer to decide which
 * field each text fills. The key list macro generates both the fields and the map, so a key added
 * to the list is loaded without further code here.
 */
#include "framework/localisation/LanguageAsset.h"

#include <simdjson.h>

#include <unordered_map>

namespace vexa::game
{
namespace
{
const std::unordered_map<std::string_view, LanguageAsset::TextField>& Fields()
{
    // Built once, on first use. The views point at string literals made by #key, so they stay
    // valid for the whole run.
    static const auto fields = [] {
        std::unordered_map<std::string_view, LanguageAsset::TextField> map;
#define VEXA_LANGUAGE_ENTRY(key) map.emplace(#key, &LanguageAsset::key);
        VEXA_LANGUAGE_KEYS(VEXA_LANGUAGE_ENTRY)
#undef VEXA_LANGUAGE_ENTRY
        return map;
    }();
    return fields;
}
}  // namespace

std::optional<LanguageAsset::TextField> LanguageAsset::FieldOf(std::string_view key)
{
    auto found = Fields().find(key);
    if (found == Fields().end()) return std::nullopt;
    return found->second;
}

std::size_t LanguageAsset::KeyCount() { return Fields().size(); }

std::optional<LanguageAssetBundle> LanguageAssetBundle::Load(const std::filesystem::path& file,
                                                             std::string& error)
{
    // The views read below point into the parser's memory, so it must live until the end of the
    // load; texts kept in the bundle are copied into strings.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (auto result = parser.load(file.string()).get(root); result != simdjson::SUCCESS)
    {
        error = "cannot read " + file.string() + ": " + simdjson::error_message(result);
        return std::nullopt;
    }
    simdjson::dom::array assets;
    if (root["languages"]["assets"].get_array().get(assets) != simdjson::SUCCESS)
    {
        error = file.string() + " holds no language assets";
        return std::nullopt;
    }
    LanguageAssetBundle bundle;
    bundle.Name = "languages";
    std::string_view fallbackTag;
    if (root["languages"]["fallback"].get_string().get(fallbackTag) != simdjson::SUCCESS) fallbackTag = {};
    for (auto element : assets)
    {
        LanguageAsset asset;
        std::string_view name;
        // An entry without a name is skipped, but one without texts is still added with its fields
        // empty.
        if (element["name"].get_string().get(name) != simdjson::SUCCESS) continue;
        asset.Name = name;
        simdjson::dom::object texts;
        if (element["texts"].get_object().get(texts) == simdjson::SUCCESS)
            for (auto text : texts)
            {
                std::string_view value;
                auto field = LanguageAsset::FieldOf(text.key);
                // Unknown keys and values that are not strings are passed over, leaving the rest
                // of the table intact.
                if (field && text.value.get_string().get(value) == simdjson::SUCCESS) asset.*(*field) = value;
            }
        // The copy has to come before the move below, which empties `asset`.
        if (asset.Name == fallbackTag) bundle.fallback = asset;
        bundle.assets.push_back(std::move(asset));
    }
    return bundle;
}

}  // namespace vexa::game
