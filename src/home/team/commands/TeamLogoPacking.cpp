/*
 * Packs three logo indices into one integer, after replacing those outside 0 to MaxIndex.
 */
#include "home/team/commands/TeamLogoPacking.h"

#include "home/shell/HomeValueObjects.h"

namespace vexa::game::home::team
{
namespace
{
std::int32_t Fitting(std::int32_t index, std::int32_t fallback)
{
    return index >= 0 && index <= TeamLogoPacking::MaxIndex ? index : fallback;
}
}  // namespace

std::int32_t TeamLogoPacking::Pack(const shell::TeamLogoVo& logo)
{
    const shell::TeamLogoVo fresh;
    const std::int32_t design = Fitting(logo.LogoIndex, fresh.LogoIndex);
    const std::int32_t background = Fitting(logo.BackgroundColorIndex, fresh.BackgroundColorIndex);
    const std::int32_t foreground = Fitting(logo.ForegroundColorIndex, fresh.ForegroundColorIndex);
    // Design 5, background 2 and foreground 3 give 5 + 2048 + 3145728 = 3147781; three indices of
    // 1023 still fit a signed 32-bit number.
    return design + (background << 10) + (foreground << 20);
}

}  // namespace vexa::game::home::team
