#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::home::team
{

// What the team screens do with texts that players write or the server names: chat messages and team
// names are kept within their configured lengths and free of control characters, a number text is read
// only when it is a whole number, and a key built from a server name is looked up only when the language
// table has it.
class TeamTextRules
{
public:
    // Without control characters and cut to `maxCodePoints` code points; 0 or less cuts nothing.
    static std::string Clean(std::string_view text, std::int32_t maxCodePoints);
    // Optional sign and decimal digits only, within 32 bits; anything else reads as none.
    static std::optional<std::int32_t> ParseWholeNumber(std::string_view text);
    // A server text put inside a label that reads markup: no tag of the text can form.
    static std::string EscapeMarkup(std::string_view text);
    // The text of `prefix` + `name` when the language table has that key; otherwise the name as it is.
    static std::string NamedText(std::string_view prefix, std::string_view name);
    // NamedText of each name, in order: a stepper's options.
    static std::vector<std::string> NamedTexts(std::string_view prefix,
                                               const std::vector<std::string>& names);
};

}  // namespace vexa::game::home::team
