#include "framework/assets/AssetTemplates.h"

#include "framework/NLog.h"
#include "platform/core/GameObject.h"

#include <map>

namespace vexa::game
{
namespace
{
// Made on first use, so that registrations from static initialisers of any library find it.
std::map<std::string, AssetTemplates::Builder, std::less<>>& Builders()
{
    static std::map<std::string, AssetTemplates::Builder, std::less<>> builders;
    return builders;
}
}  // namespace

AssetTemplates::Registration::Registration(std::string builderName, Builder builder)
{
    Register(std::move(builderName), std::move(builder));
}

void AssetTemplates::Register(std::string builderName, Builder builder)
{
    Builders().insert_or_assign(std::move(builderName), std::move(builder));
}

void AssetTemplates::Unregister(std::string_view builderName)
{
    auto& builders = Builders();
    if (auto found = builders.find(builderName); found != builders.end()) builders.erase(found);
}

bool AssetTemplates::IsRegistered(std::string_view builderName) { return Builders().contains(builderName); }

std::unique_ptr<vexa::platform::GameObject> AssetTemplates::Build(std::string_view builderName,
                                                                  std::string templateName)
{
    auto& builders = Builders();
    auto found = builders.find(builderName);
    if (found == builders.end() || !found->second)
    {
        NLog::LogError("template \"" + templateName + "\": no builder is registered as \"" +
                       std::string(builderName) + "\"");
        return nullptr;
    }
    // The builder may register or unregister others; keep our own copy of it while it runs.
    const Builder builder = found->second;
    std::unique_ptr<vexa::platform::GameObject> made =
        vexa::platform::GameObject::CreateTemplate(std::move(templateName));
    builder(*made);
    return made;
}

}  // namespace vexa::game
