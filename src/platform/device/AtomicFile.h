#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::platform
{

// Whole-file writes that a crash cannot tear: the bytes go to a temporary file in the same folder, are
// flushed to the disk, and only then replace the target by a rename. A reader sees the old file or the new
// one, never a half-written mix.
class AtomicFile
{
public:
    static constexpr std::filesystem::perms DefaultMode =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
        std::filesystem::perms::group_read | std::filesystem::perms::others_read;

    // The temporary file is created with `mode` (narrowed by the umask), so a file meant to be private is
    // private from its first byte. Returns false, after logging why, when any step fails.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                                std::filesystem::perms mode = DefaultMode);

    // The whole content, or nothing when the file cannot be opened or read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);

    // The name of the temporary file that a write of `path` uses; a crashed write leaves it behind and the
    // next write of the same path removes it.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

    // Test hook: while set, writes stop after the temporary file is complete and before the rename, as if
    // the process had died there, and return false.
    static void SimulateCrashBeforeRenameForTesting(bool enabled);
};

}  // namespace vexa::platform
