#include "platform/device/ProtectedStorage.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"

namespace vexa::platform
{

ProtectedStorage::ProtectedStorage(std::filesystem::path folder)
    : _folder(std::move(folder))
    , _filePath(_folder / FileName)
{
    Load();
}

void ProtectedStorage::Load()
{
    const std::optional<std::string> content = AtomicFile::ReadAll(_filePath);
    if (!content) return;

    // Parse without exceptions: the parser's message quotes the text around the fault, which is a secret.
    const nlohmann::json document = nlohmann::json::parse(*content, nullptr, false);
    if (document.is_discarded() || !document.is_object())
    {
        Log::Warning("Protected storage file {} is unreadable; starting empty", _filePath.string());
        return;
    }
    for (const auto& [key, value] : document.items())
    {
        if (value.is_string())
            _values.emplace(key, value.get<std::string>());
        else
            Log::Warning("Protected storage entry \"{}\" is not a text; ignored", key);
    }
}

std::optional<std::string> ProtectedStorage::Get(std::string_view key) const
{
    const auto entry = _values.find(key);
    if (entry == _values.end()) return std::nullopt;
    return entry->second;
}

bool ProtectedStorage::Set(std::string_view key, std::string_view value)
{
    Values changed = _values;
    changed.insert_or_assign(std::string(key), std::string(value));
    if (!Store(changed)) return false;
    _values = std::move(changed);
    return true;
}

bool ProtectedStorage::Delete(std::string_view key)
{
    const auto entry = _values.find(key);
    if (entry == _values.end()) return true;
    Values changed = _values;
    changed.erase(std::string(key));
    if (!Store(changed)) return false;
    _values = std::move(changed);
    return true;
}

bool ProtectedStorage::EnsureFolder() const
{
    std::error_code error;
    if (_folder.has_parent_path()) std::filesystem::create_directories(_folder.parent_path(), error);
    if (error)
    {
        Log::Warning("Cannot create {}: {}", _folder.parent_path().string(), error.message());
        return false;
    }
    if (::mkdir(_folder.c_str(), static_cast<mode_t>(FolderMode)) == 0) return true;
    if (errno != EEXIST)
    {
        Log::Warning("Cannot create the protected storage folder {}: {}", _folder.string(),
                     std::strerror(errno));
        return false;
    }
    // An existing folder that others can enter is closed before a credential goes into it.
    const auto status = std::filesystem::status(_folder, error);
    if (error || status.type() != std::filesystem::file_type::directory)
    {
        Log::Warning("Protected storage path {} is not a folder", _folder.string());
        return false;
    }
    if ((status.permissions() & (std::filesystem::perms::group_all | std::filesystem::perms::others_all)) !=
        std::filesystem::perms::none)
    {
        std::filesystem::permissions(_folder, FolderMode, std::filesystem::perm_options::replace, error);
        if (error)
        {
            Log::Warning("Cannot restrict the protected storage folder {}: {}", _folder.string(),
                         error.message());
            return false;
        }
    }
    return true;
}

bool ProtectedStorage::Store(const Values& values)
{
    if (!EnsureFolder()) return false;

    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) document[key] = value;

    std::string bytes;
    try
    {
        bytes = document.dump();
    }
    catch (const nlohmann::json::type_error&)
    {
        // A credential is never altered to fit: one that is not valid UTF-8 is refused.
        Log::Warning("Protected storage refused a value that is not valid UTF-8");
        return false;
    }
    return AtomicFile::WriteAtomically(_filePath, bytes, FileMode);
}

}  // namespace vexa::platform
