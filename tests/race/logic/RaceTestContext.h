#pragma once

// A Main stand-in and the real Race context on one engine: scene 0 holds a root context that binds, across
// contexts, what the race takes from Main (routine runner, scene loader, stores, sound, preferences, a
// recording socket, the shared signals); scene 4 holds the race bootstrap. The clock is the engine's
// manual one.

#include "app/AppTestSupport.h"
#include "app/RecordingSocketService.h"
#include "data/stores/IEntityModel.h"
#include "data/socket/ISocketService.h"
#include "data/MainSignals.h"
#include "framework/views/ModalManagers.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/SignalBase.h"
#include "race/logic/ICameraController.h"
#include "race/logic/track/RaceSetupModel.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{

using vexa::game::testing::Journal;

using vexa::game::testing::RecordingSocketService;

class RecordingOverlayManager final : public IOverlayManager
{
public:
    void Show(std::int32_t sceneId, vexa::platform::GameObject*, bool, std::any data,
              std::function<void()>) override
    {
        Journal::Add("overlay Show " + std::to_string(sceneId));
        Data = std::move(data);
    }
    std::any RetrieveDataForId(std::int32_t) const override { return Data; }
    void CloseAll() override { Journal::Add("overlays CloseAll"); }
    void Close(const ModalResult&) override { Journal::Add("overlay Close"); }
    void OnSwitchContext(std::int32_t) override {}

    std::any Data;
};

// The race camera of the presentation, which these tests do without.
class StillCamera final : public logic::ICameraController
{
public:
    void Init() override { Journal::Add("camera Init"); }
    void Update() override {}
    void Dispose() override { Journal::Add("camera Dispose"); }
};

class RaceFixture : public ::testing::Test
{
protected:
    RaceFixture();
    ~RaceFixture() override;

    // Loads scene 0 (the root) and steps until it runs.
    void StartMain();
    // Loads the race scene on top and steps until its context has launched.
    void StartRace();
    vexa::platform::Injector& Root() { return root->GetInjector(); }
    vexa::platform::Injector& Race() { return race->GetInjector(); }

    vexa::platform::Engine engine;
    std::shared_ptr<vexa::platform::SoundManager> sound =
        std::make_shared<vexa::platform::SoundManager>(engine);
    std::shared_ptr<vexa::platform::MemoryPreferences> preferences =
        std::make_shared<vexa::platform::MemoryPreferences>();
    std::shared_ptr<vexa::platform::DeviceInfo> device = std::make_shared<vexa::platform::DeviceInfo>();
    std::shared_ptr<RecordingSocketService> socket = [] {
        auto recording = std::make_shared<RecordingSocketService>();
        recording->LatencyMs = 40;
        return recording;
    }();
    std::shared_ptr<RecordingOverlayManager> overlays = std::make_shared<RecordingOverlayManager>();
    std::shared_ptr<logic::RaceSetupModel> setup = std::make_shared<logic::RaceSetupModel>();
    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<GameDataModel> gameData = std::make_shared<GameDataModel>();
    std::shared_ptr<vexa::platform::Context> root;
    std::shared_ptr<vexa::platform::Context> race;
    // Extra root bindings a test adds before StartMain.
    std::function<void(vexa::platform::Injector&)> extendRoot;
    // Presentation bindings of the Race context a test adds before StartRace, after the still camera.
    std::function<void(vexa::platform::Injector&)> extendRace;
    // Listeners a test adds stay connected for the test's life.
    std::vector<vexa::platform::SignalConnection> connections;
};

}  // namespace vexa::game::race::testing
