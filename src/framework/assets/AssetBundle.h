#pragma once

#include "platform/ui/Sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::platform
{
class GameObject;
}

namespace vexa::game
{

class ChassisAsset;
class TextureAsset;
class TrailAsset;

// One asset bundle of the read-only data folder: a JSON manifest that names the bundle's assets by kind.
//     {"sprites":   [{"name", "width", "height"}],
//      "templates": [{"name", "builder"}],                   builder: an AssetTemplates name, default name
//      "chassis":   [{"name", "LowPoly", "HighPoly", "Scale", "Scale_Race", "AO", "Bump", "Ramp",
//                     "Ramp_Race", "Gloss", "Gloss_Race", "Shadow", "Trail_Position", "Trail_Thickness"}],
//      "textures":  [{"name", "Low", "High"}],
//      "trails":    [{"name", "builder"} or {"name", "renderers": [{"name", "shader", "time",
//                     "startWidth", "endWidth"}]}],
//      "data":      [{"name", "value"}]}
// Meshes are given by name, textures as {"name", "width", "height"}, vectors as [x, y, z]. Asset names are
// only ever keys of the manifest: a name that came from the server never becomes part of a file path.
class AssetBundle
{
public:
    // The bundle, or none with the reason in `error` when the file is missing or not a valid manifest.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<AssetBundle> LoadFromManifest(std::string_view manifest, std::string name,
                                                         std::string& error);

    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;
    ~AssetBundle();

    const std::string& Name() const { return _name; }
    bool Contains(std::string_view assetName) const;
    std::vector<std::string> GetAllAssetNames() const;

    // Each getter gives none when the bundle holds no asset of that name and kind. The same asset comes
    // back as the same object on every request.
    std::optional<vexa::platform::Sprite> LoadSprite(std::string_view assetName) const;
    // Built by its registered builder at the first request; none, with an error line, while no builder
    // of that name is registered.
    const vexa::platform::GameObject* LoadTemplate(std::string_view assetName);
    std::shared_ptr<ChassisAsset> LoadChassisAsset(std::string_view assetName) const;
    std::shared_ptr<TextureAsset> LoadTextureAsset(std::string_view assetName) const;
    std::shared_ptr<TrailAsset> LoadTrailAsset(std::string_view assetName);
    // The value as JSON text.
    std::optional<std::string> LoadData(std::string_view assetName) const;

private:
    struct TemplateEntry
    {
        std::string builder;
        std::shared_ptr<vexa::platform::GameObject> built;
    };
    struct TrailRendererEntry
    {
        std::string name;
        std::string shader;
        float time = 5.0f;
        float startWidth = 1.0f;
        float endWidth = 1.0f;
    };
    struct TrailEntry
    {
        std::string builder;
        std::vector<TrailRendererEntry> renderers;
        std::shared_ptr<TrailAsset> built;
    };
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    explicit AssetBundle(std::string name);
    class ManifestReader;

    std::string _name;
    ByName<vexa::platform::Sprite> _sprites;
    ByName<TemplateEntry> _templates;
    ByName<std::shared_ptr<ChassisAsset>> _chassis;
    ByName<std::shared_ptr<TextureAsset>> _textures;
    ByName<TrailEntry> _trails;
    ByName<std::string> _data;
};

}  // namespace vexa::game
