#include "testserver/PlayerMessageValidator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vexa::testserver
{

namespace
{

constexpr std::int64_t FirstDeveloperCode = 11;
constexpr std::int64_t LastDeveloperCode = 15;
// The messages whose element 1 is the car they act for: trigger, pit stop, emoticon, mute and horn, and
// the developer trigger, freeze and pit stop.
constexpr std::array<std::int64_t, 8> CarMessageCodes{0, 1, 4, 5, 6, 11, 12, 15};

}  // namespace

std::string PlayerMessageValidator::Problem(const nlohmann::json& decoded, std::int32_t senderCarId,
                                            bool debug, std::int32_t raceCars)
{
    if (!decoded.is_array() || decoded.empty() || !decoded.front().is_number_integer())
    {
        return {};
    }
    const std::int64_t code = decoded.front().get<std::int64_t>();
    if (code >= FirstDeveloperCode && code <= LastDeveloperCode && !debug)
    {
        return fmt::format("developer message {} outside debug mode", code);
    }
    if (std::find(CarMessageCodes.begin(), CarMessageCodes.end(), code) == CarMessageCodes.end())
    {
        return {};
    }
    if (decoded.size() < 2 || !decoded[1].is_number_integer())
    {
        return fmt::format("message {} names no car", code);
    }
    if (code >= FirstDeveloperCode)
    {
        // A developer acts on either car; a car outside the race is still refused.
        const bool raceCar =
            decoded[1].is_number_unsigned()
                ? decoded[1].get<std::uint64_t>() < static_cast<std::uint64_t>(std::max(raceCars, 0))
                : decoded[1].get<std::int64_t>() >= 0 && decoded[1].get<std::int64_t>() < raceCars;
        if (!raceCar)
        {
            return fmt::format("message {} names car {}, the race has cars 0 to {}", code, decoded[1].dump(),
                               raceCars - 1);
        }
        return {};
    }
    // Compared by sign first, so that no huge unsigned value wraps onto the car's id.
    const bool ownCar =
        decoded[1].is_number_unsigned()
            ? senderCarId >= 0 && decoded[1].get<std::uint64_t>() == static_cast<std::uint64_t>(senderCarId)
            : decoded[1].get<std::int64_t>() == senderCarId;
    if (!ownCar)
    {
        return fmt::format("message {} names car {}, the sender drives car {}", code, decoded[1].dump(),
                           senderCarId);
    }
    return {};
}

}  // namespace vexa::testserver
