#include "platform/ui/KeyCode.h"

#include <array>
#include <cctype>
#include <utility>

namespace vexa::platform
{
namespace
{

constexpr std::array<std::pair<KeyCode, std::string_view>, 24> NamedKeys{{
    {KeyCode::None, "None"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Comma, "Comma"},
    {KeyCode::Minus, "Minus"},
    {KeyCode::Period, "Period"},
    {KeyCode::Slash, "Slash"},
    {KeyCode::BackQuote, "BackQuote"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::RightAlt, "RightAlt"},
}};

int Offset(KeyCode key, KeyCode first) { return static_cast<int>(key) - static_cast<int>(first); }
KeyCode Shifted(KeyCode first, int offset) { return static_cast<KeyCode>(static_cast<int>(first) + offset); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string ToString(KeyCode key)
{
    for (const auto& [code, name] : NamedKeys)
        if (code == key) return std::string(name);
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return "Alpha" + std::to_string(Offset(key, KeyCode::Alpha0));
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return std::string(1, static_cast<char>('A' + Offset(key, KeyCode::A)));
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return "F" + std::to_string(Offset(key, KeyCode::F1) + 1);
    return "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name)
{
    if (name.size() == 1)
    {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= 'A' && c <= 'Z') return Shifted(KeyCode::A, c - 'A');
        if (c >= '0' && c <= '9') return Shifted(KeyCode::Alpha0, c - '0');
    }
    for (const auto& [code, known] : NamedKeys)
        if (EqualsIgnoringCase(name, known)) return code;
    for (int i = 0; i <= 9; ++i)
        if (EqualsIgnoringCase(name, "Alpha" + std::to_string(i))) return Shifted(KeyCode::Alpha0, i);
    for (int i = 1; i <= 12; ++i)
        if (EqualsIgnoringCase(name, "F" + std::to_string(i))) return Shifted(KeyCode::F1, i - 1);
    return std::nullopt;
}

}  // namespace vexa::platform
