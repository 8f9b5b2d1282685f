/*
 * Finds a picture's pixel size from the leading structure of its bytes, trying PNG first and then
 * JPEG. Each reader checks that the bytes it needs are present, extracts big-endian numbers and
 * passes them through one shared range check. Failure at any stage gives an empty result.
 */
#include "platform/render/ImageSize.h"

#include <cstdint>

namespace vexa::platform
{
namespace
{
// Does no bounds check, so callers test the size first. The bytes 0x01 0x02 give 258; a count
// above 4 would shift the leading bytes out.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<ImageSize> Sized(std::uint32_t width, std::uint32_t height)
{
    constexpr std::uint32_t Largest = 1u << 16;
    // The upper limit also keeps the casts to int in range, as a PNG field can hold any 32-bit
    // value.
    if (width == 0 || height == 0 || width > Largest || height > Largest) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// The signature, then the IHDR chunk, which must come first: width and height at bytes 16 and 20.
std::optional<ImageSize> ReadPng(std::string_view bytes)
{
    constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.substr(0, 8) != Signature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return Sized(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// Walks the marker segments up to the first start-of-frame, which holds height, then width.
std::optional<ImageSize> ReadJpeg(std::string_view bytes)
{
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size())
    {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF)
        {
            ++at;  // fill byte
            continue;
        }
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie in the same range but are not frame headers.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame)
        {
            // The loop only ensures four bytes, while the width ends at offset 8.
            if (at + 9 > bytes.size()) return std::nullopt;
            return Sized(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        // The marker's two bytes are not part of the length: a segment at 2 with length 16 leads
        // to 20.
        at += 2 + length;
    }
    return std::nullopt;
}
}  // namespace

std::optional<ImageSize> ImageSize::Read(std::string_view bytes)
{
    if (auto png = ReadPng(bytes)) return png;
    return ReadJpeg(bytes);
}

}  // namespace vexa::platform
