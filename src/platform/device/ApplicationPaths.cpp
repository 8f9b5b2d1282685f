/*
 * Builds the default folders from the environment, falling back to the working folder. Paths are
 * only composed here; no folder is created.
 */
#include "platform/device/ApplicationPaths.h"

#include <cstdlib>
#include <system_error>

namespace vexa::platform
{
namespace
{
std::filesystem::path WorkingFolder()
{
    // The error_code overload reports failure without throwing, and "." then stands in for the
    // folder.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : folder;
}

// Only absolute values count: a relative XDG or HOME value would move with the working folder.
std::filesystem::path AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}
}  // namespace

ApplicationPaths ApplicationPaths::Defaults()
{
    ApplicationPaths paths;
    // An empty path means unset or not absolute, so XDG_DATA_HOME set to "data" falls through to
    // HOME.
    if (auto data = AbsoluteFromEnvironment("XDG_DATA_HOME"); !data.empty())
        paths.PersistentDataPath = data / "vexa";
    else if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty())
        paths.PersistentDataPath = home / ".local" / "share" / "vexa";
    else
        paths.PersistentDataPath = WorkingFolder() / "persistent";
    paths.StreamingAssetsPath = WorkingFolder() / "StreamingAssets";
    return paths;
}

}  // namespace vexa::platform
