#pragma once

#include <cstdint>

namespace vexa::game::home::shell
{
struct TeamLogoVo;
}

namespace vexa::game::home::team
{

// The team logo as the server keeps it: one number of three 10-bit indices, the design in bits 0 to 9, the
// background colour in bits 10 to 19 and the foreground colour in bits 20 to 29.
class TeamLogoPacking
{
public:
    static constexpr std::int32_t MaxIndex = 1023;

    // An index that does not fit its 10 bits (the chooser reads -1 for a colour outside the palette) is
    // sent as the index a new logo has, so that it cannot spill into its neighbour's bits.
    static std::int32_t Pack(const shell::TeamLogoVo& logo);
};

}  // namespace vexa::game::home::team
