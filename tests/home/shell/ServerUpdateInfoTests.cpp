#include "home/shell/HomeTestContext.h"

#include "data/ServerConfigRows.h"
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
    const std::vector<std::tuple<const char*, bool, bool>> cases{
        {"before_update", true, false}, {"maintenance", false, false},   {"maintenance_dev", true, true},
        {"live", false, false},         {"Before_Update", false, false},
    };
    for (const auto& [state, shown, marker] : cases)
    {
        SCOPED_TRACE(state);
        Root().Get<ServerStatusNotificationSignal>()->Dispatch(Status(state));
        EXPECT_EQ(view->IsVisible(), shown);
        if (!shown) continue;
        EXPECT_EQ(view->InfoText().ends_with(shell::ServerUpdateInfoView::DevMarker), marker);
    }
    EXPECT_EQ(shell::ServerUpdateInfoView::ShortDate(Status("x")->UpdateStart), "5/1/2026");
    EXPECT_EQ(shell::ServerUpdateInfoView::ShortTime(Status("x")->UpdateStart), "2:05 PM");
}

}  // namespace
}  // namespace vexa::game::home::testing
