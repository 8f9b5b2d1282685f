/*
 * Turns a JSON manifest into six tables of assets keyed by name and serves assets from them.
 * Loading is all or nothing: ManifestReader stops at the first fault, and the caller gets null
 * with the reason. Sprites, chassis, textures and data are finished during loading, while
 * templates and trails are only described then, built on their first request and kept for later
 * ones.
 */
#include "framework/assets/AssetBundle.h"

#include "framework/assets/AssetTemplates.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/NLog.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"

#include <simdjson.h>

#include <cmath>
#include <cstdint>

namespace vexa::game
{
namespace
{
using simdjson::dom::element;
using simdjson::dom::object;

// Texture and sprite sizes beyond this are data errors, not pictures.
constexpr std::int64_t MaxPixelSize = 1 << 16;

// A missing key and a value that is not text both return false and leave out untouched, so callers
// can keep a default. The text is copied because the view points into the parser's memory.
bool ReadText(const object& entry, std::string_view key, std::string& out)
{
    std::string_view text;
    if (entry[key].get_string().get(text) != simdjson::SUCCESS) return false;
    out = std::string(text);
    return true;
}

bool ReadFloat(const element& value, float& out)
{
    double number = 0.0;
    if (value.get_double().get(number) != simdjson::SUCCESS || !std::isfinite(number)) return false;
    // The limit keeps the number well inside the range of float before it is narrowed.
    if (std::fabs(number) > 1.0e9) return false;
    out = static_cast<float>(number);
    return true;
}
}  // namespace

// Reads the manifest section by section; the first fault stops reading, with its reason.
class AssetBundle::ManifestReader
{
public:
    // Keeps references to both arguments, so the bundle and the error text must outlive the
    // reader.
    ManifestReader(AssetBundle& bundle, std::string& error)
        : _bundle(bundle)
        , _error(error)
    {
    }

    bool Read(const element& root)
    {
        object sections;
        if (root.get_object().get(sections) != simdjson::SUCCESS)
            return Fail("the manifest is not a JSON object");
        // Sections are read in the order of the manifest; an empty object is valid and gives an
        // empty bundle.
        for (auto [key, value] : sections)
        {
            simdjson::dom::array entries;
            if (value.get_array().get(entries) != simdjson::SUCCESS)
                return Fail("section \"" + std::string(key) + "\" is not a list");
            for (element entry : entries)
                if (!ReadEntry(key, entry)) return false;
        }
        return true;
    }

private:
    bool ReadEntry(std::string_view section, const element& value)
    {
        object entry;
        std::string name;
        // The order matters: entry may be read only once get_object has succeeded, and name only
        // once ReadText has filled it.
        if (value.get_object().get(entry) != simdjson::SUCCESS || !ReadText(entry, "name", name) ||
            name.empty())
            return Fail("an entry of \"" + std::string(section) + "\" has no name");
        if (section == "sprites") return ReadSprite(entry, name);
        if (section == "templates") return ReadTemplate(entry, name);
        if (section == "chassis") return ReadChassis(entry, name);
        if (section == "textures") return ReadTextureAsset(entry, name);
        if (section == "trails") return ReadTrail(entry, name);
        if (section == "data") return ReadData(entry, name);
        return Fail("unknown section \"" + std::string(section) + "\"");
    }

    bool ReadSprite(const object& entry, const std::string& name)
    {
        float width = 0.0f, height = 0.0f;
        // Both sizes are required and may run from 0 to 65536 inclusive; 65537 is refused.
        if (!ReadSize(entry, "width", width) || !ReadSize(entry, "height", height))
            return Fail("sprite \"" + name + "\" needs a width and a height");
        return Add(_bundle._sprites, name, vexa::platform::Sprite{name, {width, height}});
    }

    bool ReadTemplate(const object& entry, const std::string& name)
    {
        TemplateEntry made;
        // Without a builder the template's own name serves as one. Whether such a builder exists
        // shows only when LoadTemplate asks for it.
        if (!ReadText(entry, "builder", made.builder)) made.builder = name;
        return Add(_bundle._templates, name, std::move(made));
    }

    bool ReadChassis(const object& entry, const std::string& name)
    {
        auto chassis = std::make_shared<ChassisAsset>();
        chassis->Name = name;
        // The chain stops at the first bad field, so _fault describes exactly that one. Absent
        // fields pass and keep the defaults of ChassisAsset.
        const bool read =
            ReadMesh(entry, "LowPoly", chassis->LowPoly) && ReadMesh(entry, "HighPoly", chassis->HighPoly) &&
            ReadVector(entry, "Scale", chassis->Scale) &&
            ReadVector(entry, "Scale_Race", chassis->Scale_Race) && ReadTexture(entry, "AO", chassis->AO) &&
            ReadTexture(entry, "Bump", chassis->Bump) && ReadTexture(entry, "Ramp", chassis->Ramp) &&
            ReadTexture(entry, "Ramp_Race", chassis->Ramp_Race) &&
            ReadTexture(entry, "Gloss", chassis->Gloss) &&
            ReadTexture(entry, "Gloss_Race", chassis->Gloss_Race) &&
            ReadTexture(entry, "Shadow", chassis->Shadow) &&
            ReadVector(entry, "Trail_Position", chassis->Trail_Position) &&
            ReadOptionalFloat(entry, "Trail_Thickness", chassis->Trail_Thickness);
        if (!read) return Fail("chassis \"" + name + "\": " + _fault);
        return Add(_bundle._chassis, name, std::move(chassis));
    }

    bool ReadTextureAsset(const object& entry, const std::string& name)
    {
        auto pattern = std::make_shared<TextureAsset>();
        pattern->Name = name;
        if (!ReadTexture(entry, "Low", pattern->Low) || !ReadTexture(entry, "High", pattern->High))
            return Fail("texture \"" + name + "\": " + _fault);
        return Add(_bundle._textures, name, std::move(pattern));
    }

    bool ReadTrail(const object& entry, const std::string& name)
    {
        TrailEntry made;
        // The result is ignored on purpose: a builder is optional here, and the text stays empty
        // without one.
        ReadText(entry, "builder", made.builder);
        simdjson::dom::array renderers;
        // A missing list, or a value that is not a list, counts as no renderers; the check after
        // the loop then insists on a builder.
        if (entry["renderers"].get_array().get(renderers) == simdjson::SUCCESS)
            for (element value : renderers)
            {
                object renderer;
                TrailRendererEntry read;
                // Name and shader are required, while time and widths keep their defaults when
                // absent.
                if (value.get_object().get(renderer) != simdjson::SUCCESS ||
                    !ReadText(renderer, "name", read.name) || !ReadText(renderer, "shader", read.shader) ||
                    !ReadOptionalFloat(renderer, "time", read.time) ||
                    !ReadOptionalFloat(renderer, "startWidth", read.startWidth) ||
                    !ReadOptionalFloat(renderer, "endWidth", read.endWidth))
                    return Fail("trail \"" + name + "\": a renderer needs a name and a shader");
                made.renderers.push_back(std::move(read));
            }
        if (made.builder.empty() && made.renderers.empty())
            return Fail("trail \"" + name + "\" names neither a builder nor renderers");
        return Add(_bundle._trails, name, std::move(made));
    }

    bool ReadData(const object& entry, const std::string& name)
    {
        element value;
        if (entry["value"].get(value) != simdjson::SUCCESS) return Fail("data \"" + name + "\" has no value");
        // The value may be of any JSON type and is stored as compact text, since the parsed tree
        // does not outlive the load.
        return Add(_bundle._data, name, simdjson::minify(value));
    }

    bool ReadSize(const object& entry, std::string_view key, float& out)
    {
        element value;
        // Out may already be written when the range test fails, so it counts only if this returns
        // true.
        return entry[key].get(value) == simdjson::SUCCESS && ReadFloat(value, out) && out >= 0.0f &&
               out <= static_cast<float>(MaxPixelSize);
    }

    bool ReadOptionalFloat(const object& entry, std::string_view key, float& out)
    {
        element value;
        // Absent is fine and leaves the default, but a value that is present must be a number; a
        // JSON null is refused.
        if (entry[key].get(value) != simdjson::SUCCESS) return true;
        if (ReadFloat(value, out)) return true;
        _fault = "\"" + std::string(key) + "\" is not a number";
        return false;
    }

    bool ReadVector(const object& entry, std::string_view key, vexa::platform::Vector3& out)
    {
        element value;
        // As with optional numbers, an absent vector keeps its default.
        if (entry[key].get(value) != simdjson::SUCCESS) return true;
        simdjson::dom::array parts;
        std::vector<float> read;
        bool numbers = value.get_array().get(parts) == simdjson::SUCCESS;
        if (numbers)
            for (element part : parts)
            {
                float number = 0.0f;
                // Once a part fails, numbers stays false and later parts are no longer parsed.
                numbers = numbers && ReadFloat(part, number);
                read.push_back(number);
            }
        // The count is checked before the indexing below: [1, 2] and [1, 2, 3, 4] are both
        // refused, and out keeps its old value.
        if (!numbers || read.size() != 3)
        {
            _fault = "\"" + std::string(key) + "\" is not [x, y, z]";
            return false;
        }
        out = {read[0], read[1], read[2]};
        return true;
    }

    bool ReadMesh(const object& entry, std::string_view key, std::shared_ptr<vexa::platform::Mesh>& out)
    {
        element value;
        if (entry[key].get(value) != simdjson::SUCCESS) return true;
        std::string_view name;
        // An absent mesh leaves the pointer as it was, but an empty name is an error.
        if (value.get_string().get(name) != simdjson::SUCCESS || name.empty())
        {
            _fault = "mesh \"" + std::string(key) + "\" is not a name";
            return false;
        }
        out = std::make_shared<vexa::platform::Mesh>(std::string(name));
        return true;
    }

    bool ReadTexture(const object& entry, std::string_view key,
                     std::shared_ptr<vexa::platform::Texture2D>& out)
    {
        element value;
        if (entry[key].get(value) != simdjson::SUCCESS) return true;
        object texture;
        std::string name;
        std::int64_t width = 0, height = 0;
        // The sizes must be JSON integers, so 512.0 is refused where 512 passes. The limits are
        // checked in 64 bits, before the casts to int below.
        if (value.get_object().get(texture) != simdjson::SUCCESS || !ReadText(texture, "name", name) ||
            texture["width"].get_int64().get(width) != simdjson::SUCCESS ||
            texture["height"].get_int64().get(height) != simdjson::SUCCESS || width < 0 || height < 0 ||
            width > MaxPixelSize || height > MaxPixelSize)
        {
            _fault = "texture \"" + std::string(key) + "\" needs a name, a width and a height";
            return false;
        }
        out = std::make_shared<vexa::platform::Texture2D>(static_cast<int>(width), static_cast<int>(height),
                                                          name);
        return true;
    }

    template <typename T>
    bool Add(ByName<T>& assets, const std::string& name, T asset)
    {
        // emplace leaves an existing entry alone and reports it, so a repeated name fails the load
        // instead of replacing the first. Each section has its own table, so two sections may
        // share a name.
        if (!assets.emplace(name, std::move(asset)).second) return Fail("\"" + name + "\" is listed twice");
        return true;
    }

    // Returns false so that a caller can record the reason and give up in one statement.
    bool Fail(std::string reason)
    {
        _error = std::move(reason);
        return false;
    }

    AssetBundle& _bundle;
    std::string& _error;
    // The reason for a bad field, set by the field readers, which do not know the asset; the
    // callers put the asset's name in front of it.
    std::string _fault;
};

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file, std::string& error)
{
    simdjson::padded_string text;
    if (auto result = simdjson::padded_string::load(file.string()).get(text); result != simdjson::SUCCESS)
    {
        error = "cannot read " + file.string() + ": " + simdjson::error_message(result);
        return nullptr;
    }
    // Collected apart from error so that the file's path can be put before it. On success error is
    // left as it was.
    std::string reason;
    auto bundle =
        LoadFromManifest(std::string_view(text.data(), text.size()), file.filename().string(), reason);
    if (!bundle) error = file.string() + ": " + reason;
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromManifest(std::string_view manifest, std::string name,
                                                           std::string& error)
{
    // The parser owns the parsed tree, so it must live until Read is done.
    simdjson::dom::parser parser;
    element root;
    if (auto result = parser.parse(simdjson::padded_string(manifest)).get(root); result != simdjson::SUCCESS)
    {
        error = std::string("the manifest is not valid JSON: ") + simdjson::error_message(result);
        return nullptr;
    }
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name)));
    ManifestReader reader(*bundle, error);
    // The half-filled bundle is freed on this return; the reader has already set error.
    if (!reader.Read(root)) return nullptr;
    return bundle;
}

AssetBundle::AssetBundle(std::string name)
    : _name(std::move(name))
{
}

AssetBundle::~AssetBundle() = default;

// Only looks at the tables, so asking for a template or a trail does not build it.
bool AssetBundle::Contains(std::string_view assetName) const
{
    return _sprites.contains(assetName) || _templates.contains(assetName) || _chassis.contains(assetName) ||
           _textures.contains(assetName) || _trails.contains(assetName) || _data.contains(assetName);
}

// Names come grouped by section, and a name used in two sections appears twice.
std::vector<std::string> AssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    auto collect = [&](const auto& assets) {
        for (const auto& [name, asset] : assets) names.push_back(name);
    };
    collect(_sprites);
    collect(_templates);
    collect(_chassis);
    collect(_textures);
    collect(_trails);
    collect(_data);
    return names;
}

std::optional<vexa::platform::Sprite> AssetBundle::LoadSprite(std::string_view assetName) const
{
    auto found = _sprites.find(assetName);
    if (found == _sprites.end()) return std::nullopt;
    return found->second;
}

// The bundle keeps ownership, so the pointer must not be deleted or used after the bundle is gone.
const vexa::platform::GameObject* AssetBundle::LoadTemplate(std::string_view assetName)
{
    auto found = _templates.find(assetName);
    if (found == _templates.end()) return nullptr;
    TemplateEntry& entry = found->second;
    // If the build gives nothing, the entry stays unbuilt and the next request tries again.
    if (!entry.built) entry.built = AssetTemplates::Build(entry.builder, found->first);
    return entry.built.get();
}

// Callers share one asset with the bundle, so a change made through the pointer is seen by all of
// them, while the asset itself may outlive the bundle.
std::shared_ptr<ChassisAsset> AssetBundle::LoadChassisAsset(std::string_view assetName) const
{
    auto found = _chassis.find(assetName);
    return found == _chassis.end() ? nullptr : found->second;
}

std::shared_ptr<TextureAsset> AssetBundle::LoadTextureAsset(std::string_view assetName) const
{
    auto found = _textures.find(assetName);
    return found == _textures.end() ? nullptr : found->second;
}

std::shared_ptr<TrailAsset> AssetBundle::LoadTrailAsset(std::string_view assetName)
{
    auto found = _trails.find(assetName);
    if (found == _trails.end()) return nullptr;
    TrailEntry& entry = found->second;
    // Later requests get the same asset, not a fresh one.
    if (entry.built) return entry.built;
    std::unique_ptr<vexa::platform::GameObject> made;
    if (!entry.builder.empty())
    {
        made = AssetTemplates::Build(entry.builder, found->first);
        // Nothing has been cached yet, so a later request repeats the attempt.
        if (!made) return nullptr;
    }
    else
    {
        // Without a builder, an empty template serves as the parent for the described renderers.
        made = vexa::platform::GameObject::CreateTemplate(found->first);
    }
    // Runs in both cases, so described renderers are added on top of whatever a builder made.
    for (const TrailRendererEntry& described : entry.renderers)
    {
        vexa::platform::GameObject* child = vexa::platform::GameObject::Create(described.name, made.get());
        auto& renderer = child->AddComponent<vexa::platform::TrailRenderer>();
        renderer.SetTime(described.time);
        renderer.SetStartWidth(described.startWidth);
        renderer.SetEndWidth(described.endWidth);
        // Each renderer gets a material of its own, even when two name the same shader.
        renderer.SetSharedMaterial(
            std::make_shared<vexa::platform::Material>(vexa::platform::Shader::Find(described.shader)));
    }
    // Cached only now that the template is complete, so the early return above cannot hand out one
    // without its renderers.
    entry.built = std::make_shared<TrailAsset>();
    entry.built->Name = found->first;
    // Ownership passes from the unique pointer to a shared one to const, so the template cannot be
    // altered through the asset.
    entry.built->trailTemplate = std::shared_ptr<const vexa::platform::GameObject>(std::move(made));
    return entry.built;
}

// Returns a copy of the compact JSON text, which the caller has to parse; no value means that the
// name is unknown.
std::optional<std::string> AssetBundle::LoadData(std::string_view assetName) const
{
    auto found = _data.find(assetName);
    if (found == _data.end()) return std::nullopt;
    return found->second;
}

}  // namespace vexa::game
