/*
 * Checks the preferred size a text label reports, from tables of strings. Each case sets the
 * properties it needs on one shared label and compares the result, so anything a table does not
 * set stays the same for all its cases.
 */
#include "UiTestScene.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexa::platform
{
namespace
{

class TextTest : public UiTestScene
{
protected:
    Text& text = AddBox("Label", {0, 0, 100, 40}, false).AddComponent<Text>();
};

TEST_F(TextTest, PreferredWidthCountsVisibleCharactersWithRichTagsStripped)
{
    struct Case
    {
        const char* text;
        float fontSize;
        bool richText;
        float width;
    };
    // A visible character is half the font size wide and the widest line counts: five characters
    // at size 20 give 5 x 10 = 50. Unknown tags count as text, a size tag does not change the
    // width, and the two bytes of the accented letter count once.
    const std::vector<Case> cases{
        {"<b>Hello</b>", 20, true, 50},
        {"<size=30>12</size> <color=#FF8000>km</color>", 10, true, 25},
        {"a<unknown>b", 10, true, 55},
        {"<b>x</b>", 10, false, 40},
        {"short\nthe longest", 10, true, 55},
        {"h\xC3\xA9llo", 10, true, 25},
        {"", 10, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        text.SetText(c.text);
        text.SetFontSize(c.fontSize);
        text.SetRichText(c.richText);
        EXPECT_FLOAT_EQ(text.PreferredWidth(), c.width);
    }
}

TEST_F(TextTest, PreferredHeightWrapsBetweenWordsAtTheRectangleWidth)
{
    // At font size 20 a character is 10 wide and a line 24 high: ten characters fit the 100 wide label.
    struct Case
    {
        const char* text;
        HorizontalWrapMode wrap;
        int lines;
    };
    // "world again" needs eleven characters, so each word takes its own line; the 26 letters
    // without a space break as 10 + 10 + 6.
    const std::vector<Case> cases{
        {"hello", HorizontalWrapMode::Wrap, 1},
        {"hello worl", HorizontalWrapMode::Wrap, 1},
        {"hello world again", HorizontalWrapMode::Wrap, 3},
        {"abcdefghijklmnopqrstuvwxyz", HorizontalWrapMode::Wrap, 3},
        {"<b>bold</b> and <i>tags</i> x", HorizontalWrapMode::Wrap, 2},
        {"one\n\ntwo", HorizontalWrapMode::Wrap, 3},
        {"hello world again", HorizontalWrapMode::Overflow, 1},
    };
    text.SetFontSize(20);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        text.SetText(c.text);
        text.SetHorizontalOverflow(c.wrap);
        EXPECT_FLOAT_EQ(text.PreferredHeight(), 24.0f * static_cast<float>(c.lines));
    }
}

}  // namespace
}  // namespace vexa::platform
