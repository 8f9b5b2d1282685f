#pragma once

// The folders of a benchmark that plays the whole client against the local game server: a scratch folder of
// the run's own (certificates, the client's data), and the source tree with the shipped assets and the
// server's scenarios.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vexa::bench
{

// A folder of the run's own, gone with it.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) _path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

inline std::filesystem::path SourceFolder()
{
    const char* folder = std::getenv("VEXA_SOURCE_DIR");
    return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path(VEXA_SOURCE_FOLDER);
}

}  // namespace vexa::bench
