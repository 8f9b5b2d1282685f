/*
 * Checks the debug dashboard that triggers power-ups by button or key, in developer builds only.
 * The first tests call its static rules with tables of cases and need no engine. The later ones
 * load the dashboard's scene over a small context whose signals have listeners that write each
 * dispatch as a line of text into Sent::Lines, which the tests compare. The setup model must be in
 * DashboardContext before the main scene loads, because the context binds it while starting.
 */
#if VEXA_DEVELOPER_BUILD

#include "data/rows/CardRows.h"
#include "framework/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/KeyCode.h"
#include "platform/ui/UiInput.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/track/RaceSetupModel.h"
#include "race/view/RaceViewScenes.h"
#include "race/view/debug/PowerUpsDashboard.h"
#include "race/view/debug/PowerUpsDashboardMediator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::KeyCode;

std::shared_ptr<PowerUpEntity> Row(std::uint32_t id, std::string name = "power_up")
{
    auto row = std::make_shared<PowerUpEntity>();
    row->power_up_id = id;
    row->name = std::move(name);
    return row;
}

TEST(PowerUpsDashboardRulesTest, TheGridLeavesOutRepeatedAndEffectRowsAndIsThreeButtonsWide)
{
    // Neither 4 is expected, though only the first is named as an effect. Of the 1s, the one
    // directly after another 1 goes, while the last stays because a 2 stands between: a repeat
    // counts only next to its like.
    const std::vector<std::shared_ptr<PowerUpEntity>> rows{
        Row(4, "missile_effect"), Row(4), Row(1), Row(1), Row(2), Row(1)};
    std::vector<std::uint32_t> ids;
    for (const auto& row : PowerUpsDashboard::GridEntries(rows)) ids.push_back(row->power_up_id);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 1}));
    // Three buttons share a row of 136, and a started row counts in full: 8 buttons need 3 rows,
    // so 3 * 136 = 408.
    const std::vector<std::pair<std::size_t, float>> heights{
        {0, 0.0f}, {1, 136.0f}, {3, 136.0f}, {8, 408.0f}};
    for (const auto& [buttons, height] : heights)
    {
        SCOPED_TRACE(buttons);
        EXPECT_FLOAT_EQ(PowerUpsDashboard::ContentHeight(buttons), height);
    }
}

TEST(PowerUpsDashboardRulesTest, ShortcutsPickAButtonOnlyWhenThatManyExist)
{
    struct Case
    {
        KeyCode Key;
        std::size_t Buttons;
        std::optional<std::size_t> Index;
    };
    // Indexes follow the keys row by row: 1 to 9 give 0 to 8, Q to P 9 to 18, A to L 19 to 27. Y
    // comes at 29, after the L row, as on a QWERTZ keyboard. An index needs one button more than
    // its value, so L (27) works with 28 buttons and gives nothing with 27. Alpha0 has no button
    // even at 39.
    const std::vector<Case> cases{
        {KeyCode::Alpha1, 1, 0},
        {KeyCode::Alpha9, 9, 8},
        {KeyCode::Q, 10, 9},
        {KeyCode::P, 19, 18},
        {KeyCode::A, 20, 19},
        {KeyCode::L, 28, 27},
        {KeyCode::L, 27, std::nullopt},
        {KeyCode::BackQuote, 29, 28},
        {KeyCode::Y, 30, 29},
        {KeyCode::M, 36, 35},
        {KeyCode::Comma, 37, 36},
        {KeyCode::Period, 38, 37},
        {KeyCode::Minus, 39, 38},
        {KeyCode::Alpha0, 39, std::nullopt},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(vexa::platform::ToString(item.Key) + " of " + std::to_string(item.Buttons));
        EXPECT_EQ(PowerUpsDashboard::ButtonIndexFor(item.Key, item.Buttons), item.Index);
    }
}

TEST(PowerUpsDashboardRulesTest, ShiftTurnsTheButtonsToTheOtherCarWhicheverCarThePlayerDrives)
{
    struct Case
    {
        bool SwitcherOn;
        bool Shift;
        std::int32_t PlayerCarId;
        std::int32_t Car;
    };
    // The own car is meant when switcher and Shift are both off or both on; one alone turns to the
    // other car. With the switcher on, no Shift and player car 1, the result is car 0.
    const std::vector<Case> cases{
        {false, false, 0, 0}, {false, true, 0, 1}, {true, false, 0, 1}, {true, true, 0, 0},
        {false, false, 1, 1}, {false, true, 1, 0}, {true, false, 1, 0},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(std::to_string(item.SwitcherOn) + std::to_string(item.Shift) +
                     std::to_string(item.PlayerCarId));
        const bool own = PowerUpsDashboard::IsForOwnCar(item.SwitcherOn, item.Shift);
        EXPECT_EQ(PowerUpsDashboardMediator::CarFor(own, item.PlayerCarId), item.Car);
    }
}

// The log is static, so the listeners need no capture. It outlives a single test, which is why the
// fixture clears it first.
struct Sent
{
    static inline std::vector<std::string> Lines;
};

class DashboardContext final : public vexa::platform::Context
{
public:
    // Static because StartContext creates the context from its type alone, leaving no place to
    // pass the model in.
    static inline std::shared_ptr<logic::RaceSetupModel> Setup;

    using Context::Context;

protected:
    void MapBindings() override
    {
        Scan("VEXA.Game.Race.View");
        vexa::platform::Injector& injector = GetInjector();
        injector.Bind<logic::IRaceSetupModel>().ToValue(Setup);
        // Singletons, so that the test's listeners and the dashboard get the same signal object
        // from the injector.
        injector.Bind<logic::DebugPlaceObstaclesSignal>().ToSingleton();
        injector.Bind<logic::DebugDestroyObstaclesSignal>().ToSingleton();
        injector.Bind<logic::DebugFreezeCarSignal>().ToSingleton();
        injector.Bind<logic::DebugToggleCameraRotationSignal>().ToSingleton();
        injector.Bind<logic::DebugTriggerPowerUpSignal>().ToSingleton();
        injector.Bind<logic::DebugTogglePitStopSignal>().ToSingleton();
        injector.Bind<logic::SwitchCameraTargetSignal>().ToSingleton();
        injector.Bind<logic::PowerUpEffectSignal>().ToSingleton();
    }
};

class DashboardContextView final : public vexa::platform::ContextView
{
protected:
    void Start() override { StartContext<DashboardContext>(); }
};

class PowerUpsDashboardTest : public ::testing::Test
{
protected:
    PowerUpsDashboardTest()
    {
        Sent::Lines.clear();
        DashboardContext::Setup = setup;
        logic::IRaceSetupModel::PowerUps rows;
        // Plain names and distinct ids keep all 28 rows in the grid, so button index n stands for
        // id n + 1.
        for (std::uint32_t id = 1; id <= 28; ++id) rows.push_back(Row(id));
        setup->Init({}, rows);
        engine.Scenes().RegisterScene(Scenes::Main, "Main", [](vexa::platform::Scene& scene) {
            GameObject::CreateInScene("Race", scene)->AddComponent<DashboardContextView>();
        });
        RaceViewScenes::Register(engine.Scenes());
        engine.Scenes().LoadScene(Scenes::Main);
        // Gives DashboardContextView::Start a frame to run, as the root context is fetched right
        // after.
        engine.StepFrames(1);
        context = vexa::platform::Context::Root();
        vexa::platform::Injector& injector = context->GetInjector();
        connections.push_back(injector.Get<logic::DebugTriggerPowerUpSignal>()->AddListener(
            [](std::int32_t car, std::uint32_t id, logic::Area area) {
                Sent::Lines.push_back("trigger " + std::to_string(car) + " " + std::to_string(id) + " " +
                                      std::to_string(static_cast<int>(area)));
            }));
        connections.push_back(injector.Get<logic::DebugFreezeCarSignal>()->AddListener(
            [](std::int32_t car) { Sent::Lines.push_back("freeze " + std::to_string(car)); }));
        connections.push_back(
            injector.Get<logic::DebugTogglePitStopSignal>()->AddListener([](bool on, std::int32_t car) {
                // A bool goes through std::to_string as 1 or 0, so switching on reads "pit stop
                // 1".
                Sent::Lines.push_back("pit stop " + std::to_string(on) + " " + std::to_string(car));
            }));
    }
    // Listeners go first, while the context still holds their signals. Clearing the static Setup
    // last keeps this test's model from living on into the next.
    ~PowerUpsDashboardTest() override
    {
        connections.clear();
        context.reset();
        engine.Scenes().UnloadAllNow();
        vexa::platform::Tweens::CancelAll();
        DashboardContext::Setup.reset();
    }

    // Loads the dashboard next to the main scene, which has to stay because it carries the
    // context. The returned reference is good only until RaceDebugView is unloaded.
    PowerUpsDashboard& Open()
    {
        engine.Scenes().LoadSceneAsync(Scenes::RaceDebugView, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        GameObject* panel = GameObject::Find("PowerUpsDashboard");
        EXPECT_NE(panel, nullptr);
        return *panel->GetComponent<PowerUpsDashboard>();
    }
    // Down and up get a frame each, so the key is seen as held for one frame before it is let go.
    void Press(KeyCode key)
    {
        input().QueueKeyDown(key);
        engine.StepFrames(1);
        input().QueueKeyUp(key);
        engine.StepFrames(1);
    }
    vexa::platform::UiInput& input() { return vexa::platform::UiInput::For(engine); }

    // Declared first and therefore destroyed last, after the members that were obtained through
    // it.
    vexa::platform::Engine engine;
    std::shared_ptr<logic::RaceSetupModel> setup = std::make_shared<logic::RaceSetupModel>();
    std::shared_ptr<vexa::platform::Context> context;
    std::vector<vexa::platform::SignalConnection> connections;
};

TEST_F(PowerUpsDashboardTest, KeysAndButtonsNameThePlayersOwnCarAndTheOther)
{
    for (std::int32_t playerCarId : {0, 1})
    {
        SCOPED_TRACE(playerCarId);
        Sent::Lines.clear();
        setup->SetPlayerCarId(playerCarId);
        PowerUpsDashboard& dashboard = Open();
        EXPECT_EQ(dashboard.ButtonCount(), 28u);
        const std::string own = std::to_string(playerCarId);
        const std::string other = std::to_string(1 - playerCarId);
        Press(KeyCode::L);
        // Shift stays down across the whole key press and is let go only afterwards, so Alpha1 is
        // read with it held.
        input().QueueKeyDown(KeyCode::LeftShift);
        Press(KeyCode::Alpha1);
        input().QueueKeyUp(KeyCode::LeftShift);
        engine.StepFrames(1);
        dashboard.Parts().BtnFreezeBlue->OnClick.Invoke();
        dashboard.Parts().BtnFreezeRed->OnClick.Invoke();
        dashboard.Parts().BtnPitStopRed->OnClick.Invoke();
        // For player car 1, L is index 27 and gives "trigger 1 28 1", and Shift with 1 gives
        // "trigger 0 1 1". The last number is the area, which is 1 for keys. Blue means the
        // player's car and red the other, whichever id it has.
        EXPECT_EQ(Sent::Lines,
                  (std::vector<std::string>{"trigger " + own + " 28 1", "trigger " + other + " 1 1",
                                            "freeze " + own, "freeze " + other, "pit stop 1 " + other}));
        // The next round opens a fresh dashboard for the other player car.
        engine.Scenes().UnloadSceneAsync(Scenes::RaceDebugView);
        engine.StepFrames(3);
    }
}

TEST_F(PowerUpsDashboardTest, AutoFireFiresAgainASecondAfterTheEffectEndsOnlyWhileTheDashboardStands)
{
    setup->SetPlayerCarId(1);
    PowerUpsDashboard& dashboard = Open();
    dashboard.Parts().AutoFireToggle->SetIsOn(true);
    auto& effect = *context->GetInjector().Get<logic::PowerUpEffectSignal>();
    logic::PowerUpEffectStatsVo ended;
    effect.Dispatch(false, Row(5), ended);
    // Sent at the same moment as row 5, so its absence from the log below shows that an effect row
    // starts no auto-fire.
    effect.Dispatch(false, Row(6, "shield_effect"), ended);
    // The two steps enclose the one-second wait: nothing at 0.9 s, one trigger by 1.1 s. Auto-fire
    // sends area 0, unlike the keys.
    engine.AdvanceSeconds(0.9f);
    EXPECT_TRUE(Sent::Lines.empty());
    engine.AdvanceSeconds(0.2f);
    EXPECT_EQ(Sent::Lines, (std::vector<std::string>{"trigger 1 5 0"}));

    // Starts a second wait and unloads the scene before it runs out. Two more seconds must leave
    // the log at the one earlier line.
    effect.Dispatch(false, Row(5), ended);
    engine.Scenes().UnloadSceneAsync(Scenes::RaceDebugView);
    engine.StepFrames(3);
    engine.AdvanceSeconds(2.0f);
    EXPECT_EQ(Sent::Lines.size(), 1u) << "gone with the dashboard";
}

}  // namespace
}  // namespace vexa::game::race::view

#endif
