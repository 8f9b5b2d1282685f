/*
 * Reports a finished tutorial step through the ProgressTutorial call, sending the position of the
 * step's flag.
 */
#include "home/shell/tutorial/ProgressTutorialCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "framework/NLog.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <bit>

namespace vexa::game::home::shell
{

// The value must have exactly one bit set: 8 gives index 3 and 1 gives 0, while 0 and 6 (two bits)
// give none.
std::optional<std::int32_t> ProgressTutorialCommand::BitIndexOf(TutorialSteps step)
{
    const auto bits = static_cast<std::uint32_t>(step);
    if (!std::has_single_bit(bits)) return std::nullopt;
    return static_cast<std::int32_t>(std::countr_zero(bits));
}

void ProgressTutorialCommand::Execute()
{
    const std::optional<std::int32_t> bit = BitIndexOf(*TutorialStep);
    if (!bit)
    {
        NLog::LogWarning("tutorial: step " + std::to_string(static_cast<std::int32_t>(*TutorialStep)) +
                         " is not one flag; not reported");
        return;
    }
    CallParameters parameters = CallParameters::object();
    // Carries the index, not the mask: a step with value 16 is sent as 4.
    parameters[std::string(EntityParamKeys::BitField)] = *bit;
    Call(ApiCalls::ProgressTutorial, parameters);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home::shell;
    declare.Fires<ProgressTutorialSignal, ProgressTutorialCommand>();
}
