/*
 * Takes number symbols from ICU and stores them as UTF-8 strings, so a culture needs no ICU object
 * after the lookup. A lookup turns the name into an ICU locale, checks it against the installed
 * ones and only then reads its symbols.
 */
#include "framework/localisation/CultureInfo.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace vexa::game
{
namespace
{
std::string Utf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

// ICU builds a locale from almost any well-formed name and falls back to other data, so the list
// decides what exists. A name without a country matches on language alone: "fr" passes through any
// French entry.
bool IsKnownLocale(const icu::Locale& wanted)
{
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i)
    {
        if (std::string_view(available[i].getLanguage()) != wanted.getLanguage()) continue;
        if (std::string_view(wanted.getCountry()).empty() ||
            std::string_view(available[i].getCountry()) == wanted.getCountry())
            return true;
    }
    return false;
}
}  // namespace

const CultureInfo& CultureInfo::Invariant()
{
    static const CultureInfo invariant{"", ",", ".", "-", "%"};
    return invariant;
}

std::optional<CultureInfo> CultureInfo::Find(std::string_view name)
{
    if (name.empty()) return std::nullopt;
    std::string icuName(name);
    // Culture names separate their parts with hyphens, ICU identifiers with underscores: "de-DE"
    // becomes "de_DE".
    std::replace(icuName.begin(), icuName.end(), '-', '_');
    icu::Locale locale(icuName.c_str());
    if (locale.isBogus() || !IsKnownLocale(locale)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return std::nullopt;
    CultureInfo culture;
    culture.Name = std::string(name);
    culture.GroupSeparator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    culture.DecimalSeparator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    culture.NegativeSign = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
    culture.PercentSymbol = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kPercentSymbol));
    return culture;
}

}  // namespace vexa::game
