/*
 * Decides whether a team form can be submitted and turns its fields into the value object to send.
 * Stepper positions become configured names through a bounds-checked lookup, and IndexOf goes the
 * opposite way. No state is kept, so the lists passed in must have the order the steppers showed.
 */
#include "home/team/creation/TeamCreationForm.h"

#include "data/rows/TeamRows.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace vexa::game::home::team
{
namespace
{
// Points into `options`, so the result is valid only while that list is unchanged. For three
// options, index 2 gives the last one, while -1 and 3 give null.
const std::string* At(const std::vector<std::string>& options, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < options.size()
               ? &options[static_cast<std::size_t>(index)]
               : nullptr;
}
}  // namespace

bool TeamCreationForm::CanSubmit(const std::string& name, const std::string& description, int minNameLength,
                                 int minDescriptionLength, bool hasLocations, bool hasTypes,
                                 bool hasRequirements)
{
    // Counts UTF-16 units, so a character beyond U+FFFF counts as 2. The signed result keeps a
    // negative minimum negative in the comparison, where an unsigned length would turn it into a
    // huge number.
    const auto length = [](const std::string& text) {
        return static_cast<std::int64_t>(vexa::platform::Utf8::Utf16Length(text));
    };
    return length(name) >= minNameLength && length(description) >= minDescriptionLength && hasLocations &&
           hasTypes && hasRequirements;
}

std::optional<shell::TeamCreationVo> TeamCreationForm::Build(const Fields& fields,
                                                             const TeamConfigEntity& config,
                                                             const shell::TeamLogoVo& logo)
{
    const std::string* location = At(config.locations, fields.LocationIndex);
    const std::string* type = At(config.types, fields.TypeIndex);
    const std::string* requirement = At(config.min_trophy_requirement, fields.RequirementIndex);
    // Checked before anything is filled in, so no partial result comes out. Text lengths are left
    // to CanSubmit.
    if (location == nullptr || type == nullptr || requirement == nullptr) return std::nullopt;
    shell::TeamCreationVo vo;
    vo.Name = fields.Name;
    vo.Description = fields.Description;
    vo.Location = *location;
    vo.Type = *type;
    vo.MinTrophyRequirement = *requirement;
    vo.LogoVo = logo;
    return vo;
}

int TeamCreationForm::IndexOf(const std::vector<std::string>& options, const std::string& value)
{
    const auto found = std::find(options.begin(), options.end(), value);
    // With duplicates in the list, the first position is returned.
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

}  // namespace vexa::game::home::team
