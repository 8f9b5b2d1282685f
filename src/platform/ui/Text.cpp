#include "platform/ui/Text.h"

#include "platform/core/RectTransform.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

namespace vexa::platform
{
namespace
{

constexpr std::array<std::string_view, 20> KnownTags{
    "b",    "i",     "u",    "s",       "size",   "color",     "material",  "quad", "sup",    "sub",
    "mark", "alpha", "font", "voffset", "cspace", "lowercase", "uppercase", "nobr", "indent", "align",
};

bool IsKnownTag(std::string_view inner)
{
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    if (!inner.empty() && inner.front() == '#') return true;  // <#ff8000> colours
    const auto end = inner.find_first_of("= ");
    std::string name(inner.substr(0, end));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(KnownTags.begin(), KnownTags.end(), name) != KnownTags.end();
}

// Lines of a paragraph wrapped greedily between words, at most `maxCharacters` to a line.
int WrappedLineCount(std::u32string_view paragraph, std::size_t maxCharacters)
{
    if (paragraph.empty()) return 1;
    int lines = 1;
    std::size_t used = 0;
    std::size_t pos = 0;
    while (pos < paragraph.size())
    {
        const std::size_t space = paragraph.find(U' ', pos);
        std::size_t word = (space == std::u32string_view::npos ? paragraph.size() : space) - pos;
        pos += word + 1;
        if (used > 0 && used + 1 + word <= maxCharacters)
        {
            used += 1 + word;
            continue;
        }
        if (used > 0)
        {
            ++lines;
            used = 0;
        }
        // A word longer than a line is broken between characters.
        while (word > maxCharacters)
        {
            word -= maxCharacters;
            ++lines;
        }
        used = word;
    }
    return lines;
}

std::vector<std::u32string> Paragraphs(const std::string& visible)
{
    std::vector<std::u32string> paragraphs(1);
    for (char32_t c : Utf8::Decode(visible))
    {
        if (c == U'\n')
            paragraphs.emplace_back();
        else if (c != U'\r')
            paragraphs.back().push_back(c);
    }
    return paragraphs;
}

}  // namespace

std::string Text::StripRichTextTags(std::string_view text)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size())
    {
        const std::size_t open = text.find('<', pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) break;
        out.append(text.substr(pos, open - pos));
        const std::string_view inner = text.substr(open + 1, close - open - 1);
        if (!IsKnownTag(inner)) out.append(text.substr(open, close - open + 1));
        pos = close + 1;
    }
    out.append(text.substr(pos));
    return out;
}

std::string Text::VisibleText() const { return _richText ? StripRichTextTags(_text) : _text; }

float Text::PreferredWidth() const
{
    std::size_t longest = 0;
    for (const std::u32string& paragraph : Paragraphs(VisibleText()))
        longest = std::max(longest, paragraph.size());
    return static_cast<float>(longest) * CharacterWidthPerFontSize * _fontSize;
}

float Text::PreferredHeight() const
{
    const std::string visible = VisibleText();
    if (visible.empty()) return 0.0f;
    const float characterWidth = CharacterWidthPerFontSize * _fontSize;
    const RectTransform* rect = GetRectTransform();
    const bool wraps = _horizontalOverflow == HorizontalWrapMode::Wrap && rect != nullptr &&
                       characterWidth > 0.0f && rect->Width() > 0.0f;
    // The tolerance keeps a line that fits exactly from wrapping through rounding.
    const double fits = wraps ? std::floor(static_cast<double>(rect->Width()) / characterWidth + 1e-4) : 0.0;
    const std::size_t maxCharacters = wraps ? static_cast<std::size_t>(std::clamp(fits, 1.0, 1e9)) : 0;
    int lines = 0;
    for (const std::u32string& paragraph : Paragraphs(visible))
        lines += wraps ? WrappedLineCount(paragraph, maxCharacters) : 1;
    return static_cast<float>(lines) * LineHeightPerFontSize * _fontSize * _lineSpacing;
}

}  // namespace vexa::platform
