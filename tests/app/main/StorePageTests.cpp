/*
 * Checks which application ids StorePage turns into a market address, and that opening the page
 * hands the opener exactly that address or, for a refused id, nothing plus one error line.
 */
#include "app/AppTestSupport.h"

#include "app/main/StorePage.h"
#include "platform/device/UrlOpenerStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::game::main
{
namespace
{

// The application id goes into an address the platform hands on: only a plain package name makes one.
TEST(StorePageTest, OnlyAPlainPackageNameMakesAStoreAddress)
{
    struct Case
    {
        std::string ApplicationId;
        std::string Url;
    };
    // An empty Url marks a refused id. Capitals, digits and underscores pass, while a trailing
    // newline is enough to refuse.
    const std::vector<Case> cases{
        {"com.vexa.client", "market://details?id=com.vexa.client"},
        {"com.Vexa_2.client", "market://details?id=com.Vexa_2.client"},
        {"", ""},
        {"com.vexa.client&referrer=x", ""},
        {"com.vexa.client/../../other", ""},
        {"com.vexa client", ""},
        {"com.vexa.client\n", ""},
        {"https://example.com", ""},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.ApplicationId);
        EXPECT_EQ(StorePage::Url(item.ApplicationId), item.Url);
        // Created anew for each id, so the counts below belong to this id alone.
        testing::ErrorLines errors;
        vexa::platform::UrlOpenerStandIn opener;
        StorePage::Open(&opener, item.ApplicationId);
        EXPECT_EQ(opener.Opened(),
                  item.Url.empty() ? std::vector<std::string>{} : std::vector<std::string>{item.Url});
        // Zero also for refused ids: StorePage stops them before the opener has to.
        EXPECT_EQ(opener.RefusedCount(), 0) << "nothing unchecked reaches the platform";
        EXPECT_EQ(errors.Lines.size(), item.Url.empty() ? 1u : 0u);
    }
}

}  // namespace
}  // namespace vexa::game::main
