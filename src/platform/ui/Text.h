#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"

#include <string>
#include <string_view>

namespace vexa::platform
{

enum class HorizontalWrapMode
{
    Wrap,
    Overflow,
};

// A text label with rich-text tags (<b>, <i>, <size=30>, <color=#fff>, ...). It is measured by a fixed
// rule, so layouts come out the same on every machine: each visible character is half the font size wide,
// a line is 1.2 font sizes high, and wrapping breaks between words at the rectangle's width.
class Text : public Graphic, public ILayoutElement
{
public:
    static constexpr float CharacterWidthPerFontSize = 0.5f;
    static constexpr float LineHeightPerFontSize = 1.2f;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    // Whether tags are read as markup; off, they show as typed.
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { _horizontalOverflow = mode; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

    // The text as shown: tags removed when rich text is on.
    std::string VisibleText() const;
    // Width of the longest line, without wrapping.
    float PreferredWidth() const override;
    // Height of all lines, wrapped at the rectangle's width when wrapping is on.
    float PreferredHeight() const override;

    // Removes the known markup tags; anything else in angle brackets is text and stays.
    static std::string StripRichTextTags(std::string_view text);

private:
    std::string _text;
    float _fontSize = 14.0f;
    float _lineSpacing = 1.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    bool _richText = true;
};

}  // namespace vexa::platform
