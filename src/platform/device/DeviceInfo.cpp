/*
 * Fills in the device's language settings and its persistent identifier. FromEnvironment picks a
 * locale variable and passes it to ApplyLocale, which validates the language before changing any
 * field. LoadOrCreateUniqueIdentifier reuses a well-formed stored value or generates one and
 * writes it through AtomicFile; if storing fails, the new value still serves the current run.
 */
#include "platform/device/DeviceInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <random>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"

namespace vexa::platform
{
namespace
{
bool IsLetters(std::string_view text)
{
    // True for empty text, so callers check the length as well. The unsigned char parameter
    // matters because isalpha is undefined for negative values other than EOF.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool IsDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string Transformed(std::string_view text, int (*transform)(int))
{
    std::string result(text);
    for (char& c : result) c = static_cast<char>(transform(static_cast<unsigned char>(c)));
    return result;
}

std::string LanguageName(std::string_view code)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> Names{{
        {"ar", "Arabic"},
        {"de", "German"},
        {"en", "English"},
        {"es", "Spanish"},
        {"fr", "French"},
        {"it", "Italian"},
        {"ja", "Japanese"},
        {"ko", "Korean"},
        {"nl", "Dutch"},
        {"pl", "Polish"},
        {"pt", "Portuguese"},
        {"ru", "Russian"},
        {"sv", "Swedish"},
        {"tr", "Turkish"},
        {"uk", "Ukrainian"},
        {"zh", "Chinese"},
    }};
    for (const auto& [knownCode, name] : Names)
        if (knownCode == code) return std::string(name);
    // Codes outside the table, including three-letter ones, give this name, yet ApplyLocale still
    // accepts them.
    return "Unknown";
}

bool IsUniqueIdentifier(std::string_view text)
{
    // Must match the form NewUniqueIdentifier produces; uppercase hex digits are rejected.
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) != 0 || (c >= 'a' && c <= 'f');
           });
}

std::string NewUniqueIdentifier()
{
    std::random_device source;
    std::string identifier;
    // Four 32-bit values at 8 digits each make 32 characters. The zero padding keeps that length
    // when a value is small.
    for (int part = 0; part < 4; ++part)
        identifier += fmt::format("{:08x}", static_cast<std::uint32_t>(source()));
    return identifier;
}
}  // namespace

DeviceInfo DeviceInfo::FromEnvironment()
{
    DeviceInfo info;
    for (const char* name : {"LC_ALL", "LANG"})
    {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. The first non-empty one ends the search even if
        // ApplyLocale rejects it: LC_ALL=C with LANG=de_DE keeps the defaults.
        if (value != nullptr && *value != '\0')
        {
            info.ApplyLocale(value);
            break;
        }
    }
    return info;
}

bool DeviceInfo::ApplyLocale(std::string_view localeName)
{
    // language[_territory][.codeset][@modifier]
    localeName = localeName.substr(0, localeName.find_first_of(".@"));
    // "pt_BR@euro" has been cut to "pt_BR" by now; the separator at 2 splits it into "pt" and
    // "BR". Without a separator the whole text is the language.
    const std::size_t separator = localeName.find_first_of("_-");
    const std::string_view language = localeName.substr(0, separator);
    const std::string_view region =
        separator == std::string_view::npos ? std::string_view() : localeName.substr(separator + 1);

    // "C" and "POSIX" name no language and fail the length check.
    if (language.size() < 2 || language.size() > 3 || !IsLetters(language)) return false;

    LanguageCode = Transformed(language, ::tolower);
    // Relies on the lowercase code just stored, because the table lookup is case-sensitive.
    SystemLanguage = LanguageName(LanguageCode);
    // Accepts two letters or three digits, as in "es_419". Otherwise the previous region stays:
    // "de" applied to the defaults gives German with region US.
    if ((region.size() == 2 && IsLetters(region)) || (region.size() == 3 && IsDigits(region)))
        RegionCode = Transformed(region, ::toupper);
    return true;
}

const std::string& DeviceInfo::LoadOrCreateUniqueIdentifier(const std::filesystem::path& file)
{
    if (auto stored = AtomicFile::ReadAll(file))
    {
        const std::string_view text(*stored);
        // Only the first line counts, so a trailing newline does not make the identifier
        // malformed.
        const std::string_view trimmed = text.substr(0, text.find_first_of("\r\n"));
        if (IsUniqueIdentifier(trimmed))
        {
            DeviceUniqueIdentifier = std::string(trimmed);
            return DeviceUniqueIdentifier;
        }
        Log::Warning("Device identifier file {} is malformed; a new identifier is created", file.string());
    }

    DeviceUniqueIdentifier = NewUniqueIdentifier();
    std::error_code error;
    // A bare file name needs no folder. If creating the folder fails, the write is skipped and the
    // warning below is logged.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error || !AtomicFile::WriteAtomically(file, DeviceUniqueIdentifier))
        Log::Warning("Device identifier could not be stored in {}; it will change on the next run",
                     file.string());
    return DeviceUniqueIdentifier;
}

}  // namespace vexa::platform
