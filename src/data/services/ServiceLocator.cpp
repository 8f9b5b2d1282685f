/*
 * Loads the configuration bundle into memory and looks assets up in it by name. Open runs from the
 * path constructor or from PostConstruct, and FindAsset then reads what it kept. After a failed
 * load the table stays an empty object, so lookups return null.
 */
#include "data/services/ServiceLocator.h"

#include "framework/NLog.h"
#include "platform/device/ApplicationPaths.h"

#include <fstream>
#include <sstream>

namespace vexa::game
{

ServiceLocator::ServiceLocator(const std::filesystem::path& bundlePath) { Open(bundlePath); }

void ServiceLocator::PostConstruct()
{
    // A locator constructed with a path has opened its bundle already; the default one must not
    // replace it.
    if (_opened) return;
    std::shared_ptr<vexa::platform::ApplicationPaths> paths =
        Injector ? Injector->TryGet<vexa::platform::ApplicationPaths>() : nullptr;
    const std::filesystem::path folder =
        paths != nullptr ? paths->StreamingAssetsPath
                         : vexa::platform::ApplicationPaths::Defaults().StreamingAssetsPath;
    Open(folder / BundleConfigPath);
}

void ServiceLocator::Open(const std::filesystem::path& bundlePath)
{
    // Set before the file is tried, so a failed attempt also counts as opened.
    _opened = true;
    std::ifstream file(bundlePath, std::ios::binary);
    if (!file)
    {
        NLog::LogErrorFormat("The configuration bundle {0} could not be opened.", bundlePath.string());
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The last argument turns parse exceptions off; malformed text gives a discarded value, which
    // the next condition tests first.
    nlohmann::json bundle = nlohmann::json::parse(text.str(), nullptr, false);
    if (bundle.is_discarded() || !bundle.is_object() || !bundle.contains("assets") ||
        !bundle["assets"].is_object())
    {
        NLog::LogErrorFormat("The configuration bundle {0} is not an object with an \"assets\" object.",
                             bundlePath.string());
        return;
    }
    _bundleConfig = std::move(bundle["assets"]);
}

const nlohmann::json* ServiceLocator::FindAsset(std::string_view name) const
{
    const auto found = _bundleConfig.find(name);
    if (found == _bundleConfig.end()) return nullptr;
    // The pointer refers into _bundleConfig, so it must not be used after the locator is gone.
    return &*found;
}

void ServiceLocator::ReportUnreadable(std::string_view name, std::string_view why) const
{
    NLog::LogErrorFormat("The configuration asset {0} could not be read: {1}", std::string(name),
                         std::string(why));
}

}  // namespace vexa::game
