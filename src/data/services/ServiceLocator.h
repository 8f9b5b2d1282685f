#pragma once

#include "data/services/IServiceLocator.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/Injector.h"

#include <filesystem>
#include <string_view>

namespace vexa::game
{

// The configuration bundle "AssetBundles/config" of the read-only data folder, a JSON file
// {"assets": {"<ClassName>": {...}}}, opened once when the locator is created (a Main singleton).
class ServiceLocator final : public vexa::platform::Injectable, public IServiceLocator
{
public:
    static constexpr std::string_view BundleConfigPath = "AssetBundles/config";

    // Supplies the read-only data folder (a bound ApplicationPaths, else the defaults).
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};

    ServiceLocator() = default;
    // Opens the given bundle file at once.
    explicit ServiceLocator(const std::filesystem::path& bundlePath);

    void PostConstruct() override;

    const nlohmann::json* FindAsset(std::string_view name) const override;

protected:
    void ReportUnreadable(std::string_view name, std::string_view why) const override;

private:
    void Open(const std::filesystem::path& bundlePath);

    nlohmann::json _bundleConfig = nlohmann::json::object();
    bool _opened = false;
};

}  // namespace vexa::game
