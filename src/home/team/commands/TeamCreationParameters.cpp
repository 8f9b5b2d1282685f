/*
 * Turns the values of a team form into request parameters. The trophy requirement is parsed before
 * anything is built, so a failed parse yields no partial request; the texts then pass through the
 * cleaning rules and the logo through the packing.
 */
#include "home/team/commands/TeamCreationParameters.h"

#include "data/api/EntityParamKeys.h"
#include "data/rows/TeamRows.h"
#include "home/shell/HomeValueObjects.h"
#include "home/team/commands/TeamLogoPacking.h"
#include "home/team/commands/TeamTextRules.h"

#include <string>

namespace vexa::game::home::team
{

std::optional<CallParameters> TeamCreationParameters::Build(const shell::TeamCreationVo& vo,
                                                            const TeamConfigEntity* config)
{
    const std::optional<std::int32_t> requirement = TeamTextRules::ParseWholeNumber(vo.MinTrophyRequirement);
    if (!requirement) return std::nullopt;
    // Without a configuration both limits are 0, which means no length limit here and not an empty
    // text.
    const std::int32_t maxName = config != nullptr ? config->max_name_length : 0;
    const std::int32_t maxDescription = config != nullptr ? config->max_descr_length : 0;
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::Name)] = TeamTextRules::Clean(vo.Name, maxName);
    parameters[std::string(EntityParamKeys::Description)] =
        TeamTextRules::Clean(vo.Description, maxDescription);
    parameters[std::string(EntityParamKeys::Location)] = vo.Location;
    parameters[std::string(EntityParamKeys::Type)] = vo.Type;
    // The early return above guarantees that the requirement holds a value here.
    parameters[std::string(EntityParamKeys::MinTrophyRequirement)] = *requirement;
    parameters[std::string(EntityParamKeys::Logo)] = TeamLogoPacking::Pack(vo.LogoVo);
    return parameters;
}

}  // namespace vexa::game::home::team
