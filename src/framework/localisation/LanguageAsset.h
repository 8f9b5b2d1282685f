#pragma once

#include "framework/localisation/LanguageKeys.h"
#include "framework/assets/ZentravoxAsset.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{

// The text table of one language: one text per fixed key; the asset's name is the language tag.
class LanguageAsset : public ZentravoxAsset
{
public:
    static constexpr std::string_view TypeName = "LanguageAsset";

#define VEXA_LANGUAGE_FIELD(key) std::string key;
    VEXA_LANGUAGE_KEYS(VEXA_LANGUAGE_FIELD)
#undef VEXA_LANGUAGE_FIELD

    using TextField = std::string LanguageAsset::*;
    // The field bearing a key's name, or none for a key the table does not have.
    static std::optional<TextField> FieldOf(std::string_view key);
    static std::size_t KeyCount();
};

// The language bundle: every language's table, in a fixed order.
class LanguageAssetBundle : public ZentravoxAsset
{
public:
    static constexpr std::string_view TypeName = "LanguageAssetBundle";

    LanguageAsset fallback;
    std::vector<LanguageAsset> assets;

    // Reads the bundle file ({"languages": {"fallback": tag, "assets": [{"name", "texts": {key: text}}]}}).
    static std::optional<LanguageAssetBundle> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace vexa::game
