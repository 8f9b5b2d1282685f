/*
 * Converts colours between float channels, bytes and HTML-style text. Both directions of hex text
 * pass through Color32: parsing gathers four bytes and widens them to floats, while the hex
 * writers first narrow the floats through ToByte, so channels outside 0..1 are clamped before they
 * are printed. ToString prints the float channels as they are.
 */
#include "platform/math/Color.h"

#include "platform/math/Mathf.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace vexa::platform
{
namespace
{

// Halves go to the even byte: 0.5 gives 127.5 and so 128. NaN is caught first because it fails
// both comparisons in Clamp01 and would come through unclamped.
std::uint8_t ToByte(float channel)
{
    if (std::isnan(channel)) return 0;
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// Returns -1 for a character that is no hex digit, which the parser tests before it combines
// digits.
int HexValue(char digit)
{
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

struct NamedColor
{
    std::string_view Name;
    Color32 Value;
};

// Names must be lower case, since EqualsIgnoringCase folds only its first argument. A new entry
// needs a larger array size. Some values differ from the constants in Color: "green" has 0x80
// here, while Color::Green() has a full green channel.
constexpr std::array<NamedColor, 22> NamedColors{{
    {"red", {0xFF, 0x00, 0x00, 0xFF}},       {"cyan", {0x00, 0xFF, 0xFF, 0xFF}},
    {"blue", {0x00, 0x00, 0xFF, 0xFF}},      {"darkblue", {0x00, 0x00, 0xA0, 0xFF}},
    {"lightblue", {0xAD, 0xD8, 0xE6, 0xFF}}, {"purple", {0x80, 0x00, 0x80, 0xFF}},
    {"yellow", {0xFF, 0xFF, 0x00, 0xFF}},    {"lime", {0x00, 0xFF, 0x00, 0xFF}},
    {"fuchsia", {0xFF, 0x00, 0xFF, 0xFF}},   {"white", {0xFF, 0xFF, 0xFF, 0xFF}},
    {"silver", {0xC0, 0xC0, 0xC0, 0xFF}},    {"grey", {0x80, 0x80, 0x80, 0xFF}},
    {"black", {0x00, 0x00, 0x00, 0xFF}},     {"orange", {0xFF, 0xA5, 0x00, 0xFF}},
    {"brown", {0xA5, 0x2A, 0x2A, 0xFF}},     {"maroon", {0x80, 0x00, 0x00, 0xFF}},
    {"green", {0x00, 0x80, 0x00, 0xFF}},     {"olive", {0x80, 0x80, 0x00, 0xFF}},
    {"navy", {0x00, 0x00, 0x80, 0xFF}},      {"teal", {0x00, 0x80, 0x80, 0xFF}},
    {"aqua", {0x00, 0xFF, 0xFF, 0xFF}},      {"magenta", {0xFF, 0x00, 0xFF, 0xFF}},
}};

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerName)
{
    if (text.size() != lowerName.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerName[i]) return false;
    }
    return true;
}

}  // namespace

Color::Color(const Color32& bytes)
    : r(static_cast<float>(bytes.r) / 255.0f)
    , g(static_cast<float>(bytes.g) / 255.0f)
    , b(static_cast<float>(bytes.b) / 255.0f)
    , a(static_cast<float>(bytes.a) / 255.0f)
{
}

Color32::Color32(const Color& color)
    : r(ToByte(color.r))
    , g(ToByte(color.g))
    , b(ToByte(color.b))
    , a(ToByte(color.a))
{
}

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

bool Color::TryParseHtmlString(std::string_view text, Color& color)
{
    // front() on an empty view is undefined, so this test comes first.
    if (text.empty()) return false;
    if (text.front() != '#')
    {
        for (const NamedColor& named : NamedColors)
        {
            if (EqualsIgnoringCase(text, named.Name))
            {
                color = Color(named.Value);
                return true;
            }
        }
        return false;
    }

    const std::string_view digits = text.substr(1);
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return false;
    // Short forms repeat each digit: "#F80" is "#FF8800".
    const bool shortForm = count <= 4;
    const std::size_t channels = shortForm ? count : count / 2;
    // Alpha starts opaque and is overwritten only by the forms with a fourth channel. The bytes
    // gather here and not in color, so a bad digit halfway leaves the caller's value as it was.
    std::array<std::uint8_t, 4> values{0, 0, 0, 0xFF};
    for (std::size_t i = 0; i < channels; ++i)
    {
        int value = 0;
        if (shortForm)
        {
            const int digit = HexValue(digits[i]);
            if (digit < 0) return false;
            // 17 is 16 + 1, so the digit fills both halves of the byte: 8 gives 136, which is
            // 0x88.
            value = digit * 17;
        }
        else
        {
            const int high = HexValue(digits[2 * i]);
            const int low = HexValue(digits[2 * i + 1]);
            if (high < 0 || low < 0) return false;
            value = high * 16 + low;
        }
        values[i] = static_cast<std::uint8_t>(value);
    }
    color = Color(Color32{values[0], values[1], values[2], values[3]});
    return true;
}

std::string Color::ToHtmlStringRGB(const Color& color)
{
    const Color32 bytes(color);
    // Six digits and the terminator need seven chars; a byte never prints more than two digits.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", bytes.r, bytes.g, bytes.b);
    return text;
}

std::string Color::ToHtmlStringRGBA(const Color& color)
{
    const Color32 bytes(color);
    char text[10];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", bytes.r, bytes.g, bytes.b, bytes.a);
    return text;
}

std::string Color::ToString() const
{
    char text[128];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r),
                  static_cast<double>(g), static_cast<double>(b), static_cast<double>(a));
    return text;
}

std::ostream& operator<<(std::ostream& stream, const Color& c) { return stream << c.ToString(); }

}  // namespace vexa::platform
