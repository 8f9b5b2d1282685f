#pragma once

// A context of its own for the login and heartbeat tests: an engine with scene 0 holding the context view,
// a fake remote service that keeps every call until the test answers it, and a routine runner on the
// context view.

#include "app/tick/TimerController.h"
#include "data/ApplicationState.h"
#include "data/services/INotificationService.h"
#include "data/api/IRemoteService.h"
#include "data/api/RemoteCommand.h"
#include "framework/behaviours/RoutineRunner.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/ioc/Injector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::testing
{

// Keeps every call; the test completes or fails them by index.
class FakeRemoteService final : public IRemoteService
{
public:
    struct RecordedCall
    {
        std::string Path;
        CallParameters Parameters;
        CallCompleted OnComplete;
        CallFailed OnFailed;
        bool Answered = false;
    };

    const std::string& Host() const override { return _host; }
    bool SetHost(std::string_view host) override
    {
        _host = host;
        return true;
    }
    std::int32_t Call(std::string_view command, CallCompleted onCallComplete, CallFailed onCallFailed,
                      const CallParameters& data) override
    {
        Calls.push_back({std::string(command), data, std::move(onCallComplete), std::move(onCallFailed)});
        return static_cast<std::int32_t>(Calls.size() - 1);
    }
    void AbortAll() override
    {
        for (std::size_t index = 0; index < Calls.size(); ++index)
            if (!Calls[index].Answered) Fail(index);
    }

    void Complete(std::size_t index, const EntityList& payload = {})
    {
        ASSERT_LT(index, Calls.size());
        ASSERT_FALSE(Calls[index].Answered);
        Calls[index].Answered = true;
        if (Calls[index].OnComplete) Calls[index].OnComplete(payload);
    }
    // A refused reply's payload rows, or an empty list for a failed request.
    void Fail(std::size_t index, const EntityList& rows = {})
    {
        ASSERT_LT(index, Calls.size());
        ASSERT_FALSE(Calls[index].Answered);
        Calls[index].Answered = true;
        if (Calls[index].OnFailed) Calls[index].OnFailed(&rows);
    }
    std::size_t CountOf(std::string_view path) const
    {
        std::size_t count = 0;
        for (const RecordedCall& call : Calls)
            if (call.Path == path) ++count;
        return count;
    }

    std::vector<RecordedCall> Calls;

private:
    std::string _host = "localhost";
};

// Writes every reminder to the journal.
class RecordingNotificationService final : public INotificationService
{
public:
    explicit RecordingNotificationService(std::vector<std::string>& journal)
        : _journal(journal)
    {
    }
    void Register() override { _journal.push_back("register"); }
    void Unregister() override { _journal.push_back("unregister"); }
    void ScheduleLocalNotification(std::string_view, std::string_view, std::string_view tag,
                                   DateTime) override
    {
        _journal.push_back("schedule " + std::string(tag) + " at a time");
    }
    void ScheduleLocalNotification(std::string_view title, std::string_view, std::string_view tag,
                                   TimeSpan delay) override
    {
        _journal.push_back("schedule " + std::string(tag) + " in " +
                           std::to_string(delay.Ticks / TimeSpan::TicksPerHour) + " h, " +
                           std::string(title));
    }
    void CancelLocalNotification(std::string_view tag) override
    {
        _journal.push_back("cancel " + std::string(tag));
    }
    void DiscardReceivedNotifications() override {}

private:
    std::vector<std::string>& _journal;
};

// A root context that applies the declarations of the namespaces the test names.
class ScannedContext final : public vexa::platform::Context
{
public:
    static inline std::vector<std::string> Namespaces;

    using Context::Context;

protected:
    void MapBindings() override
    {
        for (const std::string& name : Namespaces) Scan(name);
        GetInjector().Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton();
    }
};

class ScannedBootstrap final : public vexa::platform::ContextView
{
protected:
    void Start() override { StartContext<ScannedContext>(); }
};

class ScannedContextFixture : public ::testing::Test
{
protected:
    // A command waiting for its reply keeps itself alive: failing what is still open ends them all.
    ~ScannedContextFixture() override
    {
        remote->AbortAll();
        remote->Calls.clear();
        Translator::Configure({});
        Translator::ResetForTests();
    }

    void StartContext(std::vector<std::string> namespaces)
    {
        ApplicationState::ResetForTests();
        RemoteCommand::ResetForTests();
        // The texts fall back to their keys; nothing of an earlier test's configuration is used (its
        // preferences may be gone).
        Translator::Configure({});
        Translator::ResetForTests();
        ScannedContext::Namespaces = std::move(namespaces);
        engine.Scenes().RegisterScene(0, "Main", [](vexa::platform::Scene& scene) {
            vexa::platform::GameObject::CreateInScene("Main", scene)->AddComponent<ScannedBootstrap>();
        });
        engine.Scenes().LoadScene(0);
        engine.StepFrames(1);
        auto* view = vexa::platform::GameObject::Find("Main")->GetComponent<vexa::platform::ContextView>();
        ASSERT_NE(view, nullptr);
        context = view->GetContext();
        ASSERT_NE(context, nullptr);
        Injector().Bind<IRemoteService>().ToValue(remote);
        // The Main timers, on the engine's manual clock instead of the wall clock.
        timers = &view->GetGameObject().AddComponent<tick::TimerController>();
        timers->SetClock([this] { return engine.GetTimeState().time * 1000.0; });
        Injector().Bind<tick::ITimerController>().ToValue(
            std::shared_ptr<tick::ITimerController>(std::shared_ptr<void>(), timers));
    }

    vexa::platform::Injector& Injector() { return context->GetInjector(); }

    // A signal bound as a singleton whose dispatches are written to `journal`.
    template <typename TSignal, typename TRecord>
    std::shared_ptr<TSignal> Record(TRecord record)
    {
        if (!Injector().HasBinding<TSignal>()) Injector().Bind<TSignal>().ToSingleton();
        auto signal = Injector().Get<TSignal>();
        connections.push_back(signal->AddListener(record));
        return signal;
    }

    std::vector<std::string> journal;
    std::shared_ptr<FakeRemoteService> remote = std::make_shared<FakeRemoteService>();
    vexa::platform::Engine engine;
    vexa::platform::Context* context = nullptr;
    tick::TimerController* timers = nullptr;
    std::vector<vexa::platform::SignalConnection> connections;
};

}  // namespace vexa::game::testing
