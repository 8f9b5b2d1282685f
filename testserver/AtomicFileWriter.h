#pragma once

#include <filesystem>
#include <string_view>

namespace vexa::testserver
{

// Writes a whole file so that readers see either the old content or the new one, never a partial file:
// the text goes to a temporary file in the same folder, is flushed to disk and renamed over the target.
class AtomicFileWriter
{
public:
    // Creates missing parent folders. Throws std::runtime_error naming the file on failure.
    static void Write(const std::filesystem::path& file, std::string_view content);
};

}  // namespace vexa::testserver
