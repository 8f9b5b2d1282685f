/*
 * Checks the panel that announces a server update: which states show it, and how the start time is
 * written for the player. SetUp builds the panel by hand inside the Home context, and the tests
 * dispatch status rows on the root signal and read the view's visibility and text. The date rule
 * is also called directly, under several time zones and cultures.
 */
#include "home/shell/HomeTestContext.h"

#include "data/rows/ServerConfigRows.h"
#include "home/shell/ServerUpdateInfoMediator.h"
#include "home/shell/ServerUpdateInfoView.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>

namespace vexa::game::home::testing
{
namespace
{
using vexa::platform::GameObject;

class ServerUpdateInfoTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
            injector.Bind<ServerStatusNotificationSignal>().ToSingleton().CrossContext();
        };
        StartMain();
        StartHome();
        GameObject& panel = *GameObject::Create("ServerUpdateInfo", home->ContextViewObject());
        // The panel is kept inactive while it is put together, so that the view becomes active
        // with both text children already in place.
        panel.SetActive(false);
        panel.AddComponent<vexa::platform::RectTransform>();
        for (const char* name : {"TxtTitle", "TxtInfo"})
        {
            GameObject& text = *GameObject::Create(name, &panel);
            text.AddComponent<vexa::platform::RectTransform>().SetSizeDelta({600.0f, 40.0f});
            text.AddComponent<vexa::platform::Text>();
        }
        view = &panel.AddComponent<shell::ServerUpdateInfoView>();
        panel.SetActive(true);
        engine.StepFrames(2);
    }

    // Builds a row with a fixed start and a duration of 45 minutes, so only the state differs
    // between dispatches. The row is not stored in the account model.
    std::shared_ptr<ZentravoxEntity> Status(const char* state)
    {
        auto status = std::make_shared<ZentravoxEntity>();
        status->id = 1;
        status->state = state;
        status->UpdateStart = DateTime::FromUnixMilliseconds(1777644300000);  // 2026-05-01 14:05 UTC
        status->update_duration = 45;
        return status;
    }

    std::shared_ptr<EntityModel> account = std::make_shared<EntityModel>();
    shell::ServerUpdateInfoView* view = nullptr;
};

TEST_F(ServerUpdateInfoTest, OnlyTheUpdateStatesShowThePanelAndTheDevStateAddsItsMarker)
{
    EXPECT_FALSE(view->IsVisible()) << "no status row: hidden";
    // The columns are the state, whether the panel shows, and whether the text ends with the
    // marker. States match exactly, so "Before_Update" stays hidden. Hidden states follow shown
    // ones, which makes the dispatch hide an open panel as well: "maintenance" comes right after
    // "before_update".
    const std::vector<std::tuple<const char*, bool, bool>> cases{
        {"before_update", true, false}, {"maintenance", false, false},   {"maintenance_dev", true, true},
        {"live", false, false},         {"Before_Update", false, false},
    };
    for (const auto& [state, shown, marker] : cases)
    {
        SCOPED_TRACE(state);
        Root().Get<ServerStatusNotificationSignal>()->Dispatch(Status(state));
        EXPECT_EQ(view->IsVisible(), shown);
        // The text is only checked while the panel is shown.
        if (!shown) continue;
        EXPECT_EQ(view->InfoText().ends_with(shell::ServerUpdateInfoView::DevMarker), marker);
    }
}

TEST_F(ServerUpdateInfoTest, TheStartIsShownInTheDevicesZoneAndCulture)
{
    // The state plays no part here; only the start, 14:05 UTC on 1 May, is used. Eleven hours
    // ahead that is 01:05 on 2 May, and fifteen hours behind it is 23:05 on 30 April. Nine hours
    // ahead gives 23:05, still 1 May.
    const DateTime start = Status("x")->UpdateStart;
    struct Case
    {
        const char* Zone;
        const char* Culture;
        const char* Date;
    };
    // POSIX zones count west of UTC as positive: "UTC-11" is eleven hours ahead, already the next day.
    for (const Case& c : std::vector<Case>{{"UTC0", "en-US", "5/1/2026"},
                                           {"UTC-11", "en-US", "5/2/2026"},
                                           {"UTC+15", "en-US", "4/30/2026"},
                                           {"UTC-2", "de-DE", "01.05.2026"},
                                           {"UTC+5", "fr-FR", "01/05/2026"},
                                           {"UTC-9", "ja-JP", "2026/05/01"}})
    {
        SCOPED_TRACE(std::string(c.Zone) + " " + c.Culture);
        // The zone object lives for one pass of the loop, so each case is formatted under its own
        // zone.
        const vexa::game::testing::ScopedTimeZone zone(c.Zone);
        EXPECT_EQ(shell::ServerUpdateInfoView::ShortDate(start, c.Culture), c.Date);
    }

    // The notice itself, in the device's culture (en-US here) and zone.
    Translator::ResetForTests();
    Translator::Configure({vexa::game::testing::SourceFolder() / "assets/AssetBundles/language"});
    // Has to be in place before the dispatch, since the sentence contains the local date and time:
    // 14:05 UTC plus eleven hours gives 1:05 AM on the next day.
    const vexa::game::testing::ScopedTimeZone zone("UTC-11");
    Root().Get<ServerStatusNotificationSignal>()->Dispatch(Status("before_update"));
    EXPECT_EQ(view->InfoText(),
              "A server update is planned for 5/2/2026 at 1:05 AM. The game will be unavailable for about 45 "
              "minutes.");
}

}  // namespace
}  // namespace vexa::game::home::testing
