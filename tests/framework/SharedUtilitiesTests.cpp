/*
 * Checks the shared helpers for formatting, hashing, colours, enumeration names and team
 * permissions by comparing constant inputs with known results. The cases need no engine, fixture
 * or common state, so they can run in any order. Where a helper has a fallback, as for an unknown
 * colour, an unknown role name or a character outside Latin-1, the fallback is pinned as well as
 * the normal answer.
 */
#include "framework/views/ColorConstants.h"
#include "framework/localisation/EnumUtils.h"
#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Md5.h"
#include "framework/localisation/StringUtils.h"
#include "framework/TeamMemberRules.h"
#include "framework/views/ValueConstants.h"

#include <gtest/gtest.h>

namespace vexa::game
{
namespace
{
TEST(SharedUtilitiesTest, TimeStampsAndLists)
{
    // The span crosses a day on purpose. The hours form does not roll over into days, so it shows
    // 26 and grows to three digits at 100; the days form splits the same span into 1 day and 2
    // hours.
    const TimeSpan span = TimeSpan::FromHours(26) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4);
    EXPECT_EQ(FormatUtils::StampToHoursMinsSecs(span), "26:03:04");
    EXPECT_EQ(FormatUtils::StampToHoursMinsSecs(TimeSpan::FromHours(100)), "100:00:00");
    EXPECT_EQ(FormatUtils::StampToHoursMinsSecs(TimeSpan::FromSeconds(59)), "00:00:59");
    EXPECT_EQ(FormatUtils::StampToDaysHoursMinsSecs(span), "1d:02:03:04");
    EXPECT_EQ(StringUtils::Implode(",", std::vector<std::uint32_t>{1, 2, 3}), "1,2,3");
    EXPECT_EQ(StringUtils::Implode(",", std::vector<std::string>{}), "");
    // The second argument is a bit index that wraps: 34 - 32 = 2, and bit 2 is the one set in
    // 0b100. C++ leaves a shift of a 32-bit value by 32 or more undefined, so the index has to be
    // reduced before shifting.
    EXPECT_TRUE(CheckUtils::ContainsFlag(0b100, 34));
    EXPECT_EQ(MD5::Create("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(SharedUtilitiesTest, Md5DigestsTheLatin1BytesOfTheText)
{
    struct Case
    {
        const char* Text;
        const char* Digest;
    };
    // The lengths matter too. MD5 works in 64-byte blocks and adds at least 9 bytes, so the
    // 62-character text spills its padding into a second block (62 + 9 = 71), and the 80-character
    // text has more than one block of data.
    const Case cases[] = {
        // The test suite of the published algorithm, all ASCII.
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // "\xc3\xa9" is the UTF-8 of U+00E9, hashed as its one Latin-1 byte E9.
        {"\xc3\xa9", "3406877694691ddd1dfb0aca54681407"},
        // U+20AC has no Latin-1 byte and is hashed as '?'.
        {"\xe2\x82\xac", "d1457b72c3fb323a2671125aef3eab5d"},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Text);
        EXPECT_EQ(MD5::Create(item.Text), item.Digest);
    }
}

TEST(SharedUtilitiesTest, ColoursAndEnumerations)
{
    // Index to colour and back must agree, and a colour outside the table gives -1, not the
    // nearest entry.
    EXPECT_EQ(ColorConstants::GetIndexForColor(ColorConstants::GetTeamLogoColorForIndex(26)), 26);
    EXPECT_EQ(ColorConstants::GetIndexForColor({0.123f, 0.5f, 0.9f, 1}), -1);
    // Rarity chooses the background of a perk, whereas a car keeps the car background even when
    // legendary.
    EXPECT_EQ(ColorConstants::GetBackgroundColorForRarity(CardRarity::Legendary, "perk").g,
              ColorConstants::CardBackgroundLegendary.g);
    EXPECT_EQ(ColorConstants::GetBackgroundColorForRarity(CardRarity::Legendary, "car").r,
              ColorConstants::CardBackgroundCar.r);
    // Parsing ignores letter case, and a word that names no role becomes None instead of failing.
    EXPECT_EQ(EnumUtils::ToTeamType("request_only"), TeamType::Request_Only);
    EXPECT_EQ(EnumUtils::ToCardRarity("LEGENDARY"), CardRarity::Legendary);
    EXPECT_EQ(EnumUtils::ToTeamRole("captain"), TeamMemberRole::None);
}

TEST(SharedUtilitiesTest, TeamRoleRules)
{
    using R = TeamMemberRole;
    // Equals are refused for Premium against Premium and Pro against Pro. Admin against Admin is
    // the exception, so a plain strict rank comparison would break the rule.
    EXPECT_FALSE(TeamMemberRules::CanDemoteUser(R::Premium, R::Premium));
    EXPECT_TRUE(TeamMemberRules::CanDemoteUser(R::Premium, R::Pro));
    EXPECT_FALSE(TeamMemberRules::CanPromoteUser(R::Pro, R::Pro));
    EXPECT_TRUE(TeamMemberRules::CanPromoteUser(R::Pro, R::Member));
    EXPECT_TRUE(TeamMemberRules::CanDemoteUser(R::Admin, R::Admin));
    EXPECT_FALSE(TeamMemberRules::CanSendInvites(R::Member));
    EXPECT_TRUE(TeamMemberRules::CanEditTeam(R::Premium));
}

}  // namespace
}  // namespace vexa::game
