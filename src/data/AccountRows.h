#pragma once

#include "data/Entity.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{

// A player; also nested in many other rows.
class UserEntity final : public Entity
{
    VEXA_ENTITY(UserEntity, "User")

public:
    std::string language;
    std::string v_lang_file;
    std::string location;
    std::string name;
    std::string role;
    std::string tag;
    std::uint32_t team_id = 0;

    bool HasTeam() const { return team_id != 0; }
};

// Which outside accounts are linked.
class AccountingEntity final : public Entity
{
    VEXA_ENTITY(AccountingEntity, "Accounting")

public:
    bool v_facebook = false;
    bool v_google_play = false;
    bool v_game_center = false;

    bool ConnectedToGameService() const { return v_google_play; }
};

class AccountingExceptionEntity final : public Entity
{
    VEXA_ENTITY(AccountingExceptionEntity, "AccountingException")

public:
    static constexpr std::int32_t StatusOverrideAccount = 1;
    std::int32_t code = 0;
};

enum class LoginExceptionCodes : std::int32_t
{
    Unauthorized = 0,
    InvalidLoginToken = 205,
    LoginTokenExpired = 206,
    NoDeviceIdGiven = 207,
};

class LoginExceptionEntity final : public Entity
{
    VEXA_ENTITY(LoginExceptionEntity, "LoginException")

public:
    std::int32_t code = 0;
    std::string message;
};

// The token the client stores for its next login.
class LoginTokenEntity final : public Entity
{
    VEXA_ENTITY(LoginTokenEntity, "LoginToken")

public:
    std::string token;
};

// A refused action; its message is shown as a floating info text.
class PreconditionExceptionEntity final : public Entity
{
    VEXA_ENTITY(PreconditionExceptionEntity, "PreconditionException")

public:
    std::string message;
};

}  // namespace vexa::game
