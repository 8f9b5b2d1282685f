#include "platform/math/Color.h"
#include "platform/math/MathAssertions.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{

TEST(ColorTests, ParsesHexFormsAndNamedColours)
{
    struct Case
    {
        std::string Text;
        Color32 Expected;
    };
    const std::vector<Case> cases{
        {"#F00", {255, 0, 0, 255}},           {"#ff8000", {255, 128, 0, 255}},
        {"#0F08", {0, 255, 0, 136}},          {"#12345678", {0x12, 0x34, 0x56, 0x78}},
        {"#aBcDeF", {0xAB, 0xCD, 0xEF, 255}}, {"red", {255, 0, 0, 255}},
        {"DarkBlue", {0, 0, 0xA0, 255}},      {"lightblue", {0xAD, 0xD8, 0xE6, 255}},
        {"grey", {0x80, 0x80, 0x80, 255}},    {"orange", {0xFF, 0xA5, 0, 255}},
        {"green", {0, 0x80, 0, 255}},         {"lime", {0, 255, 0, 255}},
        {"magenta", {255, 0, 255, 255}},      {"teal", {0, 0x80, 0x80, 255}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        Color parsed;
        ASSERT_TRUE(Color::TryParseHtmlString(c.Text, parsed));
        EXPECT_EQ(Color32(parsed), c.Expected);
    }
}

TEST(ColorTests, RejectsMalformedTextAndLeavesTheOutputAlone)
{
    const std::vector<std::string> bad{"",           "#",       "#12",      "#12345",    "#1234567",
                                       "#123456789", "#GG0000", "FF0000",   "redd",      " red",
                                       "#FF0000 ",   "#-12",    "#FF00 00", "notacolour"};
    for (const std::string& text : bad)
    {
        SCOPED_TRACE(::testing::Message() << "'" << text << "'");
        Color color = Color::Cyan();
        EXPECT_FALSE(Color::TryParseHtmlString(text, color));
        EXPECT_EQ(color, Color::Cyan());
    }
}

TEST(ColorTests, HtmlStringsRoundToBytesAndClamp)
{
    // 0.5 * 255 = 127.5 rounds to the even 128.
    EXPECT_EQ(Color::ToHtmlStringRGB({1.0f, 0.5f, 0.0f}), "FF8000");
    EXPECT_EQ(Color::ToHtmlStringRGBA({1.5f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 0.2f}),
              "FF000033");

    const Color original(Color32{12, 200, 99, 7});
    Color parsed;
    const std::string html = std::string("#").append(Color::ToHtmlStringRGBA(original));
    ASSERT_TRUE(Color::TryParseHtmlString(html, parsed));
    EXPECT_TRUE(IsNear(parsed, original));
}

TEST(ColorTests, LerpClampsAndConstantsMatchTheEngine)
{
    EXPECT_TRUE(IsNear(Color::Lerp(Color::Black(), Color::White(), 0.25f), {0.25f, 0.25f, 0.25f, 1}));
    EXPECT_TRUE(IsNear(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White()));
    EXPECT_TRUE(IsNear(Color::LerpUnclamped(Color::Clear(), Color::Gray(), 2.0f), {1, 1, 1, 2}));
    EXPECT_EQ(Color32(Color::Yellow()), (Color32{255, 235, 4, 255}));
    EXPECT_EQ(Color(), Color::Clear());
}

}  // namespace
}  // namespace vexa::platform
