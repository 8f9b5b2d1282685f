/*
 * Runs a table of addresses through the link opener and checks its answer together with what
 * reached the platform's opener.
 */
#include "framework/views/ServerLinkOpener.h"
#include "platform/device/UrlOpenerStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::game
{
namespace
{

TEST(ServerLinkOpener, OpensOnlyWebAddressesThroughThePlatformOpener)
{
    struct Case
    {
        std::string url;
        bool opened;
    };
    // The two accepted entries show that a query may follow and that the scheme may be in
    // capitals; several refused ones begin with https too, so the scheme alone does not decide.
    const std::vector<Case> cases{
        {"https://help.example.org/faq?lang=en", true},
        {"HTTP://example.org", true},
        {"market://details?id=org.example.game", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"https:///no-host", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"https://example.org;rm -rf ~", false},
        {"-https://example.org", false},
        {"", false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.url);
        // New for each case, so the size below counts this address alone.
        vexa::platform::UrlOpenerStandIn opener;
        EXPECT_EQ(ServerLinkOpener::Open(opener, test.url), test.opened);
        EXPECT_EQ(opener.Opened().size(), test.opened ? 1u : 0u);
    }
}

}  // namespace
}  // namespace vexa::game
