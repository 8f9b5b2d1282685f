#pragma once

// A Main stand-in and the real Home context on one engine: scene 0 holds a root context that binds, across
// contexts, what Home takes from Main (routine runner, server clock, stores, modal managers, shared
// signals); scene 1 holds the Home bootstrap. The clock is the engine's manual one.

#include "app/AppTestSupport.h"
#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "data/stores/ServerModel.h"
#include "framework/behaviours/RoutineRunner.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeBootstrap.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/ioc/SignalBase.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{

using vexa::game::testing::Journal;

// Server time = a fixed start plus the engine's scaled time.
class ManualServerModel final : public IServerModel
{
public:
    static DateTime Start() { return DateTime::FromUnixMilliseconds(1714564800000); }

    TimeSpan ServerSyncOffset() const override { return Offset; }
    void SetServerSyncOffset(TimeSpan offset) override { Offset = offset; }
    void Update(DateTime) override {}
    DateTime GetTime() const override
    {
        auto* engine = vexa::platform::Engine::TryCurrent();
        const double seconds = engine ? engine->GetTimeState().time : 0.0;
        return Start() + TimeSpan{static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond)} + Offset;
    }

    TimeSpan Offset;
};

// Records the dialogs it is asked for; Count is what the test sets.
class ScriptedDialogManager final : public IDialogManager
{
public:
    struct Shown
    {
        std::int32_t SceneId;
        std::any Data;
        ModalCloseCallback OnClose;
        vexa::platform::RenderMode Mode;
        bool OnlyWhenNoneOpen;
    };
    int Count() const override { return OpenCount; }
    void Show(DialogRequest request) override
    {
        Requests.push_back({request.SceneId, std::move(request.Data), std::move(request.OnClosed),
                            request.RenderMode, request.DoNotShowWhenOtherIsOpen});
    }
    // The data of the latest request of that scene.
    std::any RetrieveDataForId(std::int32_t sceneId) const override
    {
        for (auto request = Requests.rbegin(); request != Requests.rend(); ++request)
            if (request->SceneId == sceneId) return request->Data;
        return {};
    }
    void Close(const ModalResult& returnValue, bool closeAll) override
    {
        (closeAll ? ClosedAll : Closed) += 1;
        LastResult = returnValue;
    }
    void CloseAll() override { Journal::Add("dialogs CloseAll"); }
    void HideAll() override {}
    void ShowAll() override {}
    void OnSwitchContext(std::int32_t) override {}

    int OpenCount = 0;
    std::vector<Shown> Requests;
    // Closes asked for by a dialog, of itself alone and with those beneath.
    int Closed = 0;
    int ClosedAll = 0;
    ModalResult LastResult;
};

class ScriptedOverlayManager final : public IOverlayManager
{
public:
    void Show(std::int32_t sceneId, vexa::platform::GameObject*, bool hideMainView, std::any,
              std::function<void()>) override
    {
        Journal::Add("overlay Show " + std::to_string(sceneId) + (hideMainView ? " hiding" : ""));
    }
    std::any RetrieveDataForId(std::int32_t) const override { return {}; }
    void CloseAll() override { Journal::Add("overlays CloseAll"); }
    void Close(const ModalResult&) override { Journal::Add("overlay Close"); }
    void OnSwitchContext(std::int32_t) override {}
};

class HomeFixture : public ::testing::Test
{
protected:
    HomeFixture();
    ~HomeFixture() override;

    // Loads scene 0 (the root) and steps until it runs.
    void StartMain();
    // Loads the Home scene on top and steps until its context has launched.
    void StartHome();
    vexa::platform::Injector& Root() { return root->GetInjector(); }
    vexa::platform::Injector& Home() { return home->GetInjector(); }

    vexa::platform::Engine engine;
    std::shared_ptr<ManualServerModel> serverModel = std::make_shared<ManualServerModel>();
    std::shared_ptr<ScriptedDialogManager> dialogs = std::make_shared<ScriptedDialogManager>();
    std::shared_ptr<ScriptedOverlayManager> overlays = std::make_shared<ScriptedOverlayManager>();
    std::shared_ptr<vexa::platform::Context> root;
    std::shared_ptr<vexa::platform::Context> home;
    // Extra root bindings a test adds before StartMain.
    std::function<void(vexa::platform::Injector&)> extendRoot;
    // The bindings of the Home areas above the shell, as the assembly hands them to the Home context.
    shell::HomeContext::AreaBindings areaBindings;
    // Listeners a test adds stay connected for the test's life.
    std::vector<vexa::platform::SignalConnection> connections;
};

}  // namespace vexa::game::home::testing
