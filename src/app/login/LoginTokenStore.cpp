#include "app/login/LoginTokenStore.h"

#include "framework/NLog.h"

#include <optional>

namespace vexa::game::login
{

LoginTokenStore::LoginTokenStore(vexa::platform::IProtectedStorage* protectedStorage,
                                 vexa::platform::IPreferences* preferences)
    : _protectedStorage(protectedStorage)
    , _preferences(preferences)
{
}

std::string LoginTokenStore::Read()
{
    std::optional<std::string> stored =
        _protectedStorage != nullptr ? _protectedStorage->Get(LoginTokenKey) : std::nullopt;
    if (_preferences != nullptr && _preferences->HasKey(LoginTokenKey))
    {
        const std::string plain = _preferences->GetString(LoginTokenKey);
        // A protected entry is newer than any plain copy, which is then only a stale secret in a plain file.
        if (!stored && !plain.empty())
        {
            if (_protectedStorage == nullptr || !_protectedStorage->Set(LoginTokenKey, plain))
            {
                // Left where it is rather than lost; the move is tried again at the next login.
                NLog::LogError(
                    "the login token of an earlier installation could not be moved to the protected "
                    "storage");
                return plain;
            }
            stored = plain;
        }
        _preferences->DeleteKey(LoginTokenKey);
        if (!_preferences->Save())
            NLog::LogError("the preferences could not be saved after the login token was moved out of them");
    }
    return stored.value_or(std::string{});
}

bool LoginTokenStore::Write(std::string_view token)
{
    if (_protectedStorage == nullptr || !_protectedStorage->Set(LoginTokenKey, token))
    {
        NLog::LogError("the new login token could not be stored");
        return false;
    }
    return true;
}

bool LoginTokenStore::Clear()
{
    if (_protectedStorage == nullptr) return true;
    if (_protectedStorage->Delete(LoginTokenKey)) return true;
    NLog::LogError("the stored login token could not be removed");
    return false;
}

}  // namespace vexa::game::login
