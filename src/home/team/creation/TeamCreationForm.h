#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vexa::game
{
class TeamConfigEntity;
}

namespace vexa::game::home::shell
{
struct TeamCreationVo;
struct TeamLogoVo;
}  // namespace vexa::game::home::shell

namespace vexa::game::home::team
{

// What the team creation page and the edit dialog share: when their button may be pressed, and the team
// they send, read from the form's fields.
class TeamCreationForm
{
public:
    struct Fields
    {
        std::string Name;
        std::string Description;
        int LocationIndex = 0;
        int TypeIndex = 0;
        int RequirementIndex = 0;
    };

    // Both texts long enough (in the engine's characters), and a region, a type and a requirement to
    // choose: without one of the lists nothing could be sent.
    static bool CanSubmit(const std::string& name, const std::string& description, int minNameLength,
                          int minDescriptionLength, bool hasLocations, bool hasTypes, bool hasRequirements);
    // None when a stepper's index lies outside its list.
    static std::optional<shell::TeamCreationVo> Build(const Fields& fields, const TeamConfigEntity& config,
                                                      const shell::TeamLogoVo& logo);
    // The position of `value` in `options`, -1 when it is not there (a stepper reads -1 as its last option).
    static int IndexOf(const std::vector<std::string>& options, const std::string& value);
};

}  // namespace vexa::game::home::team
