/*
 * Pins down which host strings HostName::IsPlain accepts, through a table of accepted and refused
 * spellings and a separate check of the label length limit.
 */
#include "platform/net/HostName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::platform::test
{
namespace
{

TEST(HostNameTest, OnlyAParsedHostWithAnOptionalPortIsPlain)
{
    struct Case
    {
        const char* host;
        bool plain;
    };
    // A port must lie in 1 to 65535, so 0 and 99999 fail, as does a colon with nothing after it.
    // An IPv6 address needs its brackets, and brackets may hold nothing else. A host made of
    // digits and dots must have four parts, each at most 255 and without a leading zero.
    const std::vector<Case> cases = {
        {"api.vexa-racing.example", true},
        {"localhost", true},
        {"game-7.vexa.example:8443", true},
        {"a.b-c.d1", true},
        {"127.0.0.1", true},
        {"127.0.0.1:443", true},
        {"[::1]", true},
        {"[2001:db8::7]:8443", true},
        {"[::ffff:127.0.0.1]", true},
        {"api.example:1", true},
        {"api.example:65535", true},
        {"::::", false},
        {":443", false},
        {"a:b:c", false},
        {"api.example:port", false},
        {"api.example:", false},
        {"api.example:0", false},
        {"api.example:99999", false},
        {"api.example:065536", false},
        {"[", false},
        {"[]", false},
        {"[::1", false},
        {"[::1]x", false},
        {"[::1]:", false},
        {"[api.example]", false},
        {"::1", false},
        {"2130706433", false},
        {"1.2.3", false},
        {"1.2.3.4.5", false},
        {"256.1.1.1", false},
        {"01.2.3.4", false},
        {"-api.example", false},
        {"api-.example", false},
        {"api..example", false},
        {"api.example.", false},
        {"api_x.example", false},
        {"api.example/x", false},
    };
    // The longest label allowed is 63 characters; one more is refused.
    const std::string longLabel(63, 'a');
    EXPECT_TRUE(HostName::IsPlain(longLabel + ".example"));
    EXPECT_FALSE(HostName::IsPlain(std::string(64, 'a') + ".example"));
    for (const Case& c : cases)
    {
        // Names the host in a failure message, which would otherwise show only the two booleans.
        SCOPED_TRACE(c.host);
        EXPECT_EQ(HostName::IsPlain(c.host), c.plain);
    }
}

}  // namespace
}  // namespace vexa::platform::test
