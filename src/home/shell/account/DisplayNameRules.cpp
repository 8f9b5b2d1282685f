/*
 * Decides which characters a display name may contain and whether it is long enough.
 */
#include "home/shell/account/DisplayNameRules.h"

#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cwctype>
#include <locale.h>

namespace vexa::game::home::shell
{
namespace
{
// The Unicode classification of letters and digits, whatever locale the process runs in.
locale_t UnicodeLocale()
{
    // Created on first use and kept for the life of the process. newlocale gives null when the
    // system lacks this locale.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}
}  // namespace

bool DisplayNameRules::IsAllowed(char32_t character)
{
    if (std::find(std::begin(ValidChars), std::end(ValidChars), character) != std::end(ValidChars))
        return true;
    // ASCII is settled by ranges alone, so plain names do not depend on the locale.
    if (character < 0x80)
        return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
               (character >= U'0' && character <= U'9');
    const locale_t locale = UnicodeLocale();
    // Without the locale, every remaining character outside ASCII is refused.
    return locale != static_cast<locale_t>(nullptr) &&
           iswalnum_l(static_cast<wint_t>(character), locale) != 0;
}

bool DisplayNameRules::IsLongEnough(std::string_view name, std::int32_t minLength)
{
    // Counts UTF-16 units, not bytes or characters: "a" plus one emoji beyond U+FFFF is 3. The
    // signed comparison lets a minimum of 0 or less accept an empty name.
    return static_cast<std::int64_t>(vexa::platform::Utf8::Utf16Length(name)) >= minLength;
}

}  // namespace vexa::game::home::shell
