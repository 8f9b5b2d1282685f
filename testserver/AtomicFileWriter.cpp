#include "testserver/AtomicFileWriter.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vexa::testserver
{

namespace
{

[[noreturn]] void Fail(const std::filesystem::path& file, const char* step, int error)
{
    throw std::runtime_error(
        fmt::format("cannot write {}: {} failed: {}", file.string(), step, std::strerror(error)));
}

}  // namespace

void AtomicFileWriter::Write(const std::filesystem::path& file, std::string_view content)
{
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty())
    {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
        {
            Fail(file, "creating the folder", error.value());
        }
    }

    // Unique per process and call, so two writers never share a temporary file.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = file;
    temporary += fmt::format(".tmp.{}.{}", ::getpid(), counter.fetch_add(1));

    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
    {
        Fail(file, "open", errno);
    }
    std::size_t written = 0;
    while (written < content.size())
    {
        const ssize_t result = ::write(descriptor, content.data() + written, content.size() - written);
        if (result < 0 && errno == EINTR)
        {
            continue;
        }
        if (result < 0)
        {
            const int error = errno;
            ::close(descriptor);
            ::unlink(temporary.c_str());
            Fail(file, "write", error);
        }
        written += static_cast<std::size_t>(result);
    }
    if (::fsync(descriptor) != 0)
    {
        const int error = errno;
        ::close(descriptor);
        ::unlink(temporary.c_str());
        Fail(file, "fsync", error);
    }
    if (::close(descriptor) != 0)
    {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(file, "close", error);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0)
    {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(file, "rename", error);
    }
}

}  // namespace vexa::testserver
