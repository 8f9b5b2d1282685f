#pragma once

#include "platform/device/IPreferences.h"
#include "platform/device/IProtectedStorage.h"

#include <string>
#include <string_view>

namespace vexa::game::login
{

// The login token "ltok". It lives only in the protected storage; an earlier installation kept it in the
// plain preferences, from where it is moved once (and deleted). The token is a secret: nothing here writes
// it to a log line, and it never goes back to the preferences.
class LoginTokenStore
{
public:
    static constexpr std::string_view LoginTokenKey = "ltok";

    // Either may be null: without protected storage no token is kept at all.
    LoginTokenStore(vexa::platform::IProtectedStorage* protectedStorage,
                    vexa::platform::IPreferences* preferences);

    // The stored token, or the empty text. A token found in the preferences is moved first; when the move
    // fails it is still used for this login.
    std::string Read();
    // Replaces the stored token; false (logged, without the token) when the storage refused it.
    bool Write(std::string_view token);
    bool Clear();

private:
    vexa::platform::IProtectedStorage* _protectedStorage;
    vexa::platform::IPreferences* _preferences;
};

}  // namespace vexa::game::login
