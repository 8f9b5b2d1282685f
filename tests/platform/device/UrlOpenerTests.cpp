/*
 * Runs a table of addresses through UrlOpenerStandIn and checks both outcomes. An accepted address
 * must reach the opened list unchanged and log nothing, while a refused one must open nothing,
 * raise the refusal count and write one log line. Opener and log capture are made anew for each
 * row, so counts never carry over.
 */
#include <gtest/gtest.h>

#include "platform/device/LogCapture.h"
#include "platform/device/UrlOpenerStandIn.h"

namespace vexa::platform
{
namespace
{

TEST(UrlOpenerTest, OnlyWebAndStoreAddressesAreOpened)
{
    struct Case
    {
        std::string Url;
        bool Allowed;
    };
    const std::vector<Case> cases = {
        {"https://example.com/terms", true},
        {"http://example.com", true},
        {"market://details?id=com.vexa.client", true},
        {"HTTPS://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan#Intent;end", false},
        {"tel:+123456", false},
        {"https:example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n; rm -rf ~", false},
        {"httpsx://example.com", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Url);
        testing::LogCapture log;
        UrlOpenerStandIn opener;
        EXPECT_EQ(opener.OpenUrl(c.Url), c.Allowed);
        if (c.Allowed)
        {
            EXPECT_EQ(opener.Opened(), std::vector<std::string>{c.Url});
            EXPECT_TRUE(log.Lines().empty());
        }
        else
        {
            EXPECT_TRUE(opener.Opened().empty());
            EXPECT_EQ(opener.RefusedCount(), 1);
            ASSERT_EQ(log.Lines().size(), 1u);
            // Logged by scheme only: the rest of an address may carry personal data.
            if (c.Url.size() > 12)
            {
                // The length guard keeps size() - 6 from wrapping below zero on short rows. For
                // "javascript:alert(1)" the log must not hold "ert(1)".
                EXPECT_FALSE(log.Contains(c.Url.substr(c.Url.size() - 6)));
            }
        }
    }
}

}  // namespace
}  // namespace vexa::platform
