#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vexa::platform
{
class GameObject;
}

namespace vexa::game
{

// The registry of templates built by code. An asset bundle's manifest names the builder of each of its
// templates; the areas that own those views register the builders, usually from a static registration:
//     static const AssetTemplates::Registration registration{"RaceCar_Player", BuildRaceCar};
// Process-wide, main thread only.
class AssetTemplates
{
public:
    // Fills a fresh template object, already named after the asset.
    using Builder = std::function<void(vexa::platform::GameObject& root)>;

    struct Registration
    {
        Registration(std::string builderName, Builder builder);
    };

    // A later registration under the same name replaces the earlier one.
    static void Register(std::string builderName, Builder builder);
    static void Unregister(std::string_view builderName);
    static bool IsRegistered(std::string_view builderName);

    // A new template named `templateName`, or none (with an error line) when no builder has that name.
    static std::unique_ptr<vexa::platform::GameObject> Build(std::string_view builderName,
                                                             std::string templateName);
};

}  // namespace vexa::game
