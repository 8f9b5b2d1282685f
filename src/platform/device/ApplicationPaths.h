#pragma once

#include <filesystem>

namespace vexa::platform
{

// The two folders the game reads and writes: the persistent-data folder (settings, preferences,
// credentials) and the read-only data folder shipped with the installation (the asset bundles). The host
// sets them at start; `Defaults` serves a run that was given none.
struct ApplicationPaths
{
    std::filesystem::path PersistentDataPath;
    std::filesystem::path StreamingAssetsPath;

    // Persistent data under $XDG_DATA_HOME/vexa (else ~/.local/share/vexa, else ./persistent); read-only data
    // in ./StreamingAssets.
    static ApplicationPaths Defaults();
};

}  // namespace vexa::platform
