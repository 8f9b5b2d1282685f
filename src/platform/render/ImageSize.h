#pragma once

#include <optional>
#include <string_view>

namespace vexa::platform
{

// The pixel size an encoded PNG or JPEG file announces in its header; the headless client decodes no
// pixels, yet a picture's size is what a sprite of it needs.
struct ImageSize
{
    int Width = 0;
    int Height = 0;

    // None for bytes that are neither format, or whose header is cut short or names no positive size.
    static std::optional<ImageSize> Read(std::string_view bytes);
};

}  // namespace vexa::platform
