#pragma once

#include "platform/math/Vector4.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace vexa::platform
{

struct Color32;

// A colour with float channels, nominally 0..1. Components are lower case like the engine's.
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red)
        , g(green)
        , b(blue)
        , a(alpha)
    {
    }
    Color(const Color32& bytes);
    explicit constexpr Color(const Vector4& v)
        : r(v.x)
        , g(v.y)
        , b(v.z)
        , a(v.w)
    {
    }
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engine's yellow is slightly warm, not pure (1, 1, 0).
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }

    static Color Lerp(const Color& a, const Color& b, float t);
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    // Accepts "#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" (hex digits in either case) and the named colours
    // red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey, black,
    // orange, brown, maroon, green, olive, navy, teal, aqua and magenta. On failure `color` is untouched.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Upper-case hex digits without a leading '#', e.g. "FF8000", channels rounded to bytes.
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);

    // The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    std::string ToString() const;
};

constexpr Color operator+(const Color& x, const Color& y)
{
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y)
{
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y)
{
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, const Color& c) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
// Approximate, like the engine: equal when closer than 1e-5.
constexpr bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }

std::ostream& operator<<(std::ostream& stream, const Color& c);

// A colour with byte channels, as stored in textures and vertex data.
struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red)
        , g(green)
        , b(blue)
        , a(alpha)
    {
    }
    // Clamps each channel to 0..1 and rounds it to the nearest byte; NaN gives 0.
    Color32(const Color& color);

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace vexa::platform
