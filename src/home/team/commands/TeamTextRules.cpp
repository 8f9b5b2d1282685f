/*
 * Filters and converts team texts without keeping state. Cleaning works on decoded code points,
 * number reading checks the form before it converts, and markup escaping goes byte by byte. Server
 * names become labels by joining a prefix to the name and asking the language table; the list
 * version does this per entry, so its result matches its input index by index.
 */
#include "home/team/commands/TeamTextRules.h"

#include "framework/localisation/LanguageAsset.h"
#include "framework/localisation/Translator.h"
#include "platform/ui/Utf8.h"

#include <charconv>
#include <limits>

namespace vexa::game::home::team
{
namespace
{
// Covers line feeds and tabs too, as well as DEL and the range up to 0x9f.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }
}  // namespace

std::string TeamTextRules::Clean(std::string_view text, std::int32_t maxCodePoints)
{
    std::u32string kept;
    for (char32_t c : vexa::platform::Utf8::Decode(text))
    {
        // Skipped characters don't use up the limit: with a limit of 2, "a", tab, "b", "c" gives
        // "ab".
        if (IsControl(c)) continue;
        if (maxCodePoints > 0 && kept.size() >= static_cast<std::size_t>(maxCodePoints)) break;
        kept.push_back(c);
    }
    return vexa::platform::Utf8::Encode(kept);
}

std::optional<std::int32_t> TeamTextRules::ParseWholeNumber(std::string_view text)
{
    std::string_view digits = text;
    // std::from_chars takes no leading '+', so the sign is cut off here and a minus is applied
    // after the conversion.
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    // 64 bits leave room for the digits of "-2147483648", which fit 32 bits only once negated.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Digits too many even for 64 bits end here with a range error.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (text.front() == '-') value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string TeamTextRules::EscapeMarkup(std::string_view text)
{
    // A zero-width space after every '<' leaves nothing a tag could start with; the text reads the same.
    std::string escaped;
    escaped.reserve(text.size());
    // Bytes can be scanned singly because in UTF-8 the byte of '<' never occurs inside a longer
    // sequence.
    for (char c : text)
    {
        escaped.push_back(c);
        if (c == '<') escaped += "\u200B";
    }
    return escaped;
}

std::string TeamTextRules::NamedText(std::string_view prefix, std::string_view name)
{
    const std::string key = std::string(prefix) + std::string(name);
    if (!LanguageAsset::FieldOf(key)) return std::string(name);
    return Translator::GetTranslation(key);
}

std::vector<std::string> TeamTextRules::NamedTexts(std::string_view prefix,
                                                   const std::vector<std::string>& names)
{
    std::vector<std::string> texts;
    texts.reserve(names.size());
    for (const std::string& name : names) texts.push_back(NamedText(prefix, name));
    return texts;
}

}  // namespace vexa::game::home::team
