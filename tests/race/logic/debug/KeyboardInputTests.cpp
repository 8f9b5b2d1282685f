/*
 * Drives the debug keyboard input inside a running race by queuing key and pointer events and
 * stepping the engine, then compares the signals that come out, in order, with the expected list.
 * The freeze keys are followed one step further, to the MessagePack frames that reach the fake
 * socket. The fixture starts Main, then the race, and attaches its listeners before the input
 * starts, so no early dispatch is missed. The cases share one list of dispatched names per test
 * and clear it between rounds. It is compiled into developer builds alone.
 */
#include "race/logic/RaceTestContext.h"

#if VEXA_DEVELOPER_BUILD

#include "framework/assets/AssetTemplates.h"
#include "framework/views/UiBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInput.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/debug/KeyboardInput.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/RaceSignals.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using json = nlohmann::json;
using vexa::platform::KeyCode;
using vexa::platform::Vector2;

// The debug input of a running race, with every signal it dispatches written down in order.
class KeyboardInputTest : public RaceFixture
{
protected:
    void SetUp() override
    {
        StartMain();
        StartRace();
        Watch<logic::ToggleCameraZoomSignal>("zoom");
        Watch<logic::LeaveRaceSignal>("leave");
        Watch<logic::SwitchCameraTargetSignal>("switch");
        // This signal carries a car index, which Watch's listener without arguments cannot take,
        // so it gets its own listener that writes the index into the entry, such as "freeze 1".
        connections.push_back(Race().Get<logic::DebugFreezeCarSignal>()->AddListener(
            [this](std::int32_t car) { dispatched.push_back("freeze " + std::to_string(car)); }));
        Race().Bind<logic::KeyboardInput>().ToSingleton();
        keyboard = Race().Get<logic::KeyboardInput>();
        keyboard->Start();
    }
    // The test that disposes the input itself reaches this a second time, so Dispose has to bear
    // being called twice.
    void TearDown() override { keyboard->Dispose(); }

    template <typename TSignal>
    void Watch(std::string name)
    {
        // The name is captured by value because the listener runs long after this call has
        // returned.
        connections.push_back(
            Race().Get<TSignal>()->AddListener([this, name] { dispatched.push_back(name); }));
    }
    // The key goes down in one frame and up in the next.
    void Press(KeyCode key)
    {
        // Both edges get a frame of their own, since some keys act on the press and Escape acts on
        // the release.
        input().QueueKeyDown(key);
        engine.StepFrames(1);
        input().QueueKeyUp(key);
        engine.StepFrames(1);
    }
    void Click(Vector2 point)
    {
        input().QueuePointerDown(point);
        engine.StepFrames(1);
        input().QueuePointerUp(point);
        engine.StepFrames(1);
    }
    vexa::platform::UiInput& input() { return vexa::platform::UiInput::For(engine); }
    static Vector2 Centre() { return vexa::platform::RectTransform::RootSize() * 0.5f; }

    std::shared_ptr<logic::KeyboardInput> keyboard;
    std::vector<std::string> dispatched;
};

TEST_F(KeyboardInputTest, AClickZoomsOnlyStrictlyWithin200PixelsOfTheCentreOnBothAxes)
{
    struct Case
    {
        Vector2 offset;
        bool zooms;
    };
    // 200 itself is outside and 199 inside, on either side of the centre. The case (-199, 199)
    // lies about 281 pixels away and still zooms, so the area is a square and not a circle; (199,
    // 200) shows that one axis out of range is enough to refuse.
    const std::vector<Case> cases{{{200.0f, 0.0f}, false},   {{199.0f, 0.0f}, true},
                                  {{0.0f, -200.0f}, false},  {{0.0f, -199.0f}, true},
                                  {{-199.0f, 199.0f}, true}, {{199.0f, 200.0f}, false},
                                  {{-200.0f, 0.0f}, false},  {{0.0f, 0.0f}, true}};
    for (const Case& item : cases)
    {
        SCOPED_TRACE(std::to_string(item.offset.x) + ", " + std::to_string(item.offset.y));
        dispatched.clear();
        Click(Centre() + item.offset);
        EXPECT_EQ(dispatched, item.zooms ? std::vector<std::string>{"zoom"} : std::vector<std::string>{});
    }
}

TEST_F(KeyboardInputTest, AClickOnTheInterfaceDoesNotZoom)
{
    vexa::platform::GameObject* canvas =
        vexa::platform::GameObject::CreateInScene("Hud", *engine.Scenes().GetActiveScene());
    Stretch(*canvas);
    canvas->AddComponent<vexa::platform::Canvas>();
    vexa::platform::GameObject& button = Child(*canvas, "Button");
    Rect(button, {0.0f, 0.0f}, {100.0f, 100.0f});
    button.AddComponent<vexa::platform::Image>();
    Click(Centre());
    EXPECT_TRUE(dispatched.empty());
    // 120 pixels is off the button but well within the 200 of the zoom area, so the first click
    // can have been held back by the button alone.
    Click(Centre() + Vector2{120.0f, 0.0f});
    EXPECT_EQ(dispatched, std::vector<std::string>{"zoom"}) << "beside the button the click zooms";
}

TEST_F(KeyboardInputTest, KeysDispatchTheirSignalsAndTheFreezeKeysSendTheFreezeMessage)
{
    struct Case
    {
        KeyCode key;
        std::vector<std::string> signals;
        std::vector<json> frames;
    };
    // F4 gives two signals and two frames, one per car; [12, 1] is what
    // PlayerRaceMessages::DebugFreezeCar(1) writes. Escape and Tab stay inside the client and send
    // nothing, and F1 stands for a key without a binding.
    const std::vector<Case> cases{
        {KeyCode::F4, {"freeze 0", "freeze 1"}, {json::array({12, 0}), json::array({12, 1})}},
        {KeyCode::F2, {"freeze 0"}, {json::array({12, 0})}},
        {KeyCode::F3, {"freeze 1"}, {json::array({12, 1})}},
        {KeyCode::Escape, {"leave"}, {}},
        {KeyCode::Tab, {"switch"}, {}},
        {KeyCode::F1, {}, {}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(vexa::platform::ToString(item.key));
        dispatched.clear();
        // Frames sent earlier, by the race's start or by the case before, would otherwise be
        // counted for this key.
        socket->Sent.clear();
        Press(item.key);
        EXPECT_EQ(dispatched, item.signals);
        std::vector<json> frames;
        for (const auto& bytes : socket->Sent) frames.push_back(json::from_msgpack(bytes));
        EXPECT_EQ(frames, item.frames);
    }
}

TEST_F(KeyboardInputTest, F4FreezesBothCarsInOneFrameCarZeroFirst)
{
    input().QueueKeyDown(KeyCode::F4);
    engine.StepFrames(1);
    EXPECT_EQ(dispatched, (std::vector<std::string>{"freeze 0", "freeze 1"}));
    // The key is still down during these frames, so an input that read the held state instead of
    // the press would add two entries in each of them.
    engine.StepFrames(3);
    EXPECT_EQ(dispatched.size(), 2u) << "a held key freezes once";
}

TEST_F(KeyboardInputTest, EscapeLeavesOnReleaseAndTabFlipsTheFollowedCar)
{
    input().QueueKeyDown(KeyCode::Escape);
    engine.StepFrames(1);
    EXPECT_TRUE(dispatched.empty());
    input().QueueKeyUp(KeyCode::Escape);
    engine.StepFrames(1);
    EXPECT_EQ(dispatched, std::vector<std::string>{"leave"});

    // The index alternates between the two cars: 0, then 1, then 0 again.
    EXPECT_EQ(keyboard->CameraTargetIndex(), 0);
    Press(KeyCode::Tab);
    EXPECT_EQ(keyboard->CameraTargetIndex(), 1);
    Press(KeyCode::Tab);
    EXPECT_EQ(keyboard->CameraTargetIndex(), 0);
}

TEST_F(KeyboardInputTest, BackspaceBlowsUpAnExplosionAtTheFollowedCar)
{
    // The explosion is made from a template looked up by name, so an empty one is registered for
    // the test and taken out again at its end; the registry is reached statically and does not go
    // away with the fixture.
    AssetTemplates::Register(std::string(logic::RaceElementNames::ExplosionCar), [](auto&) {});
    // The reference is to the model's own list, so the cars pushed below are the ones the input
    // sees, and their order gives their index: x 10 is car 0, x 20 is car 1.
    auto& cars = Race().Get<logic::IRaceModel>()->CarAnimationVos();
    for (float x : {10.0f, 20.0f})
    {
        auto vo = std::make_shared<logic::RaceAnimationVo>();
        vexa::platform::GameObject* car =
            vexa::platform::GameObject::CreateInScene("Car", *engine.Scenes().GetActiveScene());
        car->GetTransform().SetPosition({x, 0.0f, 5.0f});
        vo->View = car;
        cars.push_back(vo);
    }
    Press(KeyCode::Tab);
    Press(KeyCode::Backspace);
    // The number in the name is not the car's: Tab has moved the camera to car 1, and the first
    // explosion still ends in 0. A second one would end in 1, which is the name looked for after
    // Dispose.
    vexa::platform::GameObject* explosion = vexa::platform::GameObject::Find("Explosion_Car_0");
    ASSERT_NE(explosion, nullptr);
    EXPECT_FLOAT_EQ(explosion->GetTransform().Position().x, 20.0f);
    EXPECT_FLOAT_EQ(explosion->GetTransform().Position().z, 5.0f);

    keyboard->Dispose();
    Press(KeyCode::Backspace);
    EXPECT_EQ(vexa::platform::GameObject::Find("Explosion_Car_1"), nullptr)
        << "nothing is read after Dispose";
    AssetTemplates::Unregister(logic::RaceElementNames::ExplosionCar);
}

}  // namespace
}  // namespace vexa::game::race::testing

#endif
