#pragma once

#include <cstdint>
#include <string_view>

namespace vexa::game::home::shell
{

// What a display name may hold, the same in the rename dialog and the tutorial's name choice: letters and
// digits of any script and '_', '-', ':', '.'; long enough once it has the minimum of 16-bit units.
class DisplayNameRules
{
public:
    DisplayNameRules() = delete;

    static constexpr char32_t ValidChars[] = {U'_', U'-', U':', U'.'};

    static bool IsAllowed(char32_t character);
    // The character to insert, or 0 to drop the keystroke.
    static char32_t Filter(char32_t addedChar) { return IsAllowed(addedChar) ? addedChar : U'\0'; }
    static bool IsLongEnough(std::string_view name, std::int32_t minLength);
};

}  // namespace vexa::game::home::shell
