#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/device/IProtectedStorage.h"

namespace vexa::platform
{

// Credentials kept in "credentials.json" inside a private folder. The folder is created with mode 0700 and
// the file with mode 0600 from its first byte; every change replaces the file atomically. A file that
// cannot be read is logged (without its content) and treated as empty.
class ProtectedStorage final : public IProtectedStorage
{
public:
    static constexpr const char* FileName = "credentials.json";
    static constexpr std::filesystem::perms FolderMode = std::filesystem::perms::owner_all;
    static constexpr std::filesystem::perms FileMode =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

    explicit ProtectedStorage(std::filesystem::path folder);

    std::optional<std::string> Get(std::string_view key) const override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;

    const std::filesystem::path& FilePath() const { return _filePath; }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    void Load();
    bool EnsureFolder() const;
    bool Store(const Values& values);

    std::filesystem::path _folder;
    std::filesystem::path _filePath;
    Values _values;
};

}  // namespace vexa::platform
