/*
 * Replaces files by writing, syncing and renaming a temporary, then syncing the folder. The order
 * matters: renaming before the data is synced could leave an incomplete target after a power loss.
 * Real failures pass through Fail, which logs the step and returns false.
 */
#include "platform/device/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace vexa::platform
{
namespace
{
// Shared by the test hook and the writer; atomic, so they may run on different threads.
std::atomic<bool>& CrashBeforeRename()
{
    static std::atomic<bool> enabled{false};
    return enabled;
}

std::string ErrorText(int error) { return std::strerror(error); }

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0)
        {
            // A signal interrupted the call before any byte was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // A write may accept only part of the data: if 4 of 10 bytes are taken, the loop continues
        // with the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is durable only once the folder entry itself is on the disk.
void SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure here is ignored, since the target has already been replaced.
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool Fail(const std::filesystem::path& path, std::string_view step, int error)
{
    Log::Warning("Writing {} failed at {}: {}", path.string(), step, ErrorText(error));
    return false;
}
}  // namespace

std::filesystem::path AtomicFile::TemporaryPathFor(const std::filesystem::path& path)
{
    std::filesystem::path temporary = path;
    // "save.json" becomes ".save.json.tmp" beside it; staying in the same folder keeps the rename
    // within one file system.
    temporary.replace_filename("." + path.filename().string() + ".tmp");
    return temporary;
}

bool AtomicFile::WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                                 std::filesystem::perms mode)
{
    const std::filesystem::path temporary = TemporaryPathFor(path);

    // A leftover of a crashed write may carry another mode; it is removed rather than reused so that the
    // new file gets exactly the mode asked for at creation.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return Fail(path, "removing the old temporary", errno);

    // O_EXCL makes creation fail if the name exists again after the unlink, so no existing file is
    // opened with its old mode.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                  static_cast<mode_t>(mode & std::filesystem::perms::mask));
    if (descriptor < 0) return Fail(path, "creating the temporary", errno);

    if (!WriteAll(descriptor, bytes) || ::fsync(descriptor) != 0)
    {
        // Saved first because close and unlink may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return Fail(path, "writing the temporary", error);
    }
    if (::close(descriptor) != 0)
    {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Fail(path, "closing the temporary", error);
    }

    // The finished temporary stays on disk and the target is untouched.
    if (CrashBeforeRename().load()) return false;

    if (::rename(temporary.c_str(), path.c_str()) != 0)
    {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Fail(path, "renaming the temporary", error);
    }
    // A bare file name has no parent path, so the current folder is synced.
    SyncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
    return true;
}

std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    // An empty file sets a failure flag on the output stream, not on this one, so it yields an
    // empty string rather than nothing.
    if (stream.bad()) return std::nullopt;
    return std::move(content).str();
}

void AtomicFile::SimulateCrashBeforeRenameForTesting(bool enabled) { CrashBeforeRename().store(enabled); }

}  // namespace vexa::platform
