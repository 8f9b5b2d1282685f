#pragma once

#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

#include <string_view>

namespace vexa::game
{

class ValueConstants
{
public:
    static constexpr std::string_view EmptyString = "";
    static constexpr std::string_view SpaceString = " ";
    static constexpr std::string_view CommaAsString = ",";
    static constexpr std::string_view PlusAsString = "+";
    static constexpr std::string_view MultiplyAsString = "x";
    static constexpr std::string_view Underscore = "_";
    static constexpr vexa::platform::Vector3 Forward{0, 0, 1};
    static constexpr vexa::platform::Vector3 One{1, 1, 1};
    static constexpr vexa::platform::Vector3 Up{0, 1, 0};
    static constexpr vexa::platform::Vector3 Zero{0, 0, 0};
    static constexpr vexa::platform::Vector3 Half{0.5f, 0.5f, 0.5f};
    // One shared wait of one second of game time.
    static constexpr vexa::platform::WaitForSeconds WaitForOneSecond{1.0};
};

// The reference portrait resolution of the UI.
struct ScreenUtils
{
    static constexpr float TargetWidth = 1080;
    static constexpr float TargetHeight = 1920;
};

// The revision part of the client code's version (0.0.0.0), shown as "{0} (b{1})".
struct VersionNumber
{
    static int GetBuildNumber() { return 0; }
};

struct CheckUtils
{
    // Bit number `flag` (modulo 32) of the bit field is set.
    static bool ContainsFlag(std::int32_t bitField, std::int32_t flag)
    {
        const auto bit = static_cast<std::uint32_t>(flag) % 32u;
        return (static_cast<std::uint32_t>(bitField) >> bit & 1u) != 0;
    }
};

}  // namespace vexa::game
