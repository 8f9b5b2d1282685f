/*
 * Two fixtures build on each other. The base resets process-wide state, loads the scene, steps one
 * frame to get the context and connects journal listeners to the shared signals. The derived one
 * binds mocks, a scripted transport and the real remote service into that context, so it has to
 * run the base SetUp first. A test starts a call with CallRecorded, answers it with Reply or
 * FailTransport, and then compares the journal, in which signals, dialogs, clock updates and
 * callbacks stand in one sequence.
 */
#pragma once

// A Main-like context for the server-communication tests: an engine with scene 0 holding the context view,
// the shared signals, mocks of the modal managers and the heartbeat, and a fake HTTP transport. Everything
// that happens is written to one journal, in order.

#include "data/api/ApiResponse.h"
#include "data/ApplicationState.h"
#include "data/api/GameRemoteService.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/api/RemoteCommand.h"
#include "data/stores/ServerModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/MemoryProtectedStorage.h"
#include "platform/ioc/Ioc.h"
#include "platform/net/FakeHttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vexa::game::testing
{

// gMock cannot match a std::any argument, by value or by reference, under clang with libstdc++: a
// Matcher<std::any> makes std::any's converting constructor ask whether the matcher itself is copyable
// while the matcher is still incomplete. So each method that takes a std::any hands it on by pointer to a
// mocked method of the same name.
class MockDialogManager : public IDialogManager
{
public:
    MOCK_METHOD(int, Count, (), (const, override));
    // The mocked overload gets a pointer into `request`, which lives only until this call returns.
    // An action must read or copy the data before that and may not keep the pointer.
    void Show(DialogRequest request) override
    {
        Show(request.SceneId, request.ContextView, &request.Data, std::move(request.OnClosed),
             request.RenderMode, request.DoNotShowWhenOtherIsOpen);
    }
    MOCK_METHOD(void, Show,
                (std::int32_t, vexa::platform::GameObject*, const std::any*, ModalCloseCallback,
                 vexa::platform::RenderMode, bool));
    // Here std::any is only the return type, which gMock does not have to match, so the method can
    // be mocked directly.
    MOCK_METHOD(std::any, RetrieveDataForId, (std::int32_t), (const, override));
    // Passing the address selects the overload below. Expectations are therefore set on the
    // pointer version, not on this one.
    void Close(const ModalResult& returnValue, bool closeAll) override { Close(&returnValue, closeAll); }
    MOCK_METHOD(void, Close, (const ModalResult*, bool));
    MOCK_METHOD(void, CloseAll, (), (override));
    MOCK_METHOD(void, HideAll, (), (override));
    MOCK_METHOD(void, ShowAll, (), (override));
    MOCK_METHOD(void, OnSwitchContext, (std::int32_t), (override));
};

class MockOverlayManager : public IOverlayManager
{
public:
    void Show(std::int32_t sceneId, vexa::platform::GameObject* contextView, bool hideMainView, std::any data,
              std::function<void()> finishCallback) override
    {
        // `data` is a parameter of this call, so the pointer is good only while the mocked method
        // runs.
        Show(sceneId, contextView, hideMainView, &data, std::move(finishCallback));
    }
    MOCK_METHOD(void, Show,
                (std::int32_t, vexa::platform::GameObject*, bool, const std::any*, std::function<void()>));
    MOCK_METHOD(std::any, RetrieveDataForId, (std::int32_t), (const, override));
    MOCK_METHOD(void, CloseAll, (), (override));
    void Close(const ModalResult& returnValue) override { Close(&returnValue); }
    MOCK_METHOD(void, Close, (const ModalResult*));
    MOCK_METHOD(void, OnSwitchContext, (std::int32_t), (override));
};

class MockPopupManager : public IPopupManager
{
public:
    void Show(std::int32_t sceneId, vexa::platform::GameObject* contextView,
              vexa::platform::GameObject* contextElement, std::any data,
              ModalCloseCallback onCloseCallback) override
    {
        // Hands the data on by address for the duration of the call, while the callback is moved
        // and may be kept by the action.
        Show(sceneId, contextView, contextElement, &data, std::move(onCloseCallback));
    }
    MOCK_METHOD(void, Show,
                (std::int32_t, vexa::platform::GameObject*, vexa::platform::GameObject*, const std::any*,
                 ModalCloseCallback));
    void Close(const ModalResult& returnValue) override { Close(&returnValue); }
    MOCK_METHOD(void, Close, (const ModalResult*));
    MOCK_METHOD(vexa::platform::Vector3, GetContextPosition, (), (const, override));
    MOCK_METHOD(std::any, RetrieveData, (), (const, override));
    MOCK_METHOD(void, Hide, (), (override));
    MOCK_METHOD(void, Show, (), (override));
    MOCK_METHOD(void, OnSwitchContext, (std::int32_t), (override));
};

// Stands for the heartbeat, so that a test can see where among the other events it was stopped.
class MockTickController : public ITickController
{
public:
    MOCK_METHOD(void, StopTicking, (), (override));
};

using Journal = std::vector<std::string>;

// The server clock, noting every update in the journal.
class RecordingServerModel final : public IServerModel
{
public:
    // Only a reference is kept, so the journal must outlive this model.
    explicit RecordingServerModel(Journal& journal)
        : _journal(journal)
    {
    }
    TimeSpan ServerSyncOffset() const override { return _clock.ServerSyncOffset(); }
    void SetServerSyncOffset(TimeSpan offset) override { _clock.SetServerSyncOffset(offset); }
    void Update(DateTime serverTime) override
    {
        // Noted before the clock changes, so the order in the journal is the order in which
        // updates were asked for.
        _journal.push_back("clock");
        _clock.Update(serverTime);
    }
    DateTime GetTime() const override { return _clock.GetTime(); }

private:
    Journal& _journal;
    // The real model does the work behind the journal entry, so times and offsets read back are
    // genuine results and not canned ones.
    ServerModel _clock;
};

// The fake transport, which can also refuse a post at once as a broken client would.
class ScriptedHttpClient final : public vexa::platform::IHttpClient
{
public:
    vexa::platform::RequestId Post(std::string url, std::string body, vexa::platform::HttpHeaders headers,
                                   Completion onDone) override
    {
        // Thrown before the request reaches the fake, so nothing is recorded there and `onDone` is
        // not called.
        if (FailPosts) throw std::runtime_error("the transport is gone");
        return Fake.Post(std::move(url), std::move(body), std::move(headers), std::move(onDone));
    }
    vexa::platform::RequestId Get(std::string url, vexa::platform::HttpHeaders headers,
                                  Completion onDone) override
    {
        // Not affected by FailPosts; only posts can be refused.
        return Fake.Get(std::move(url), std::move(headers), std::move(onDone));
    }
    void Abort(vexa::platform::RequestId id) override { Fake.Abort(id); }
    void AbortAll() override { Fake.AbortAll(); }
    void ClearCookies() override { Fake.ClearCookies(); }

    // Public so that tests can look at the requests and complete them by id.
    vexa::platform::FakeHttpClient Fake;
    // May be switched during a test; it is read anew at each post.
    bool FailPosts = false;
};

// Adds nothing to the base context. What the tests need is bound from outside, through the
// injector, after the start.
class TestMainContext final : public vexa::platform::Context
{
public:
    using Context::Context;
};

struct TestMainBootstrap final : vexa::platform::ContextView
{
protected:
    // Called by the engine, not by the constructor, so the context does not exist until a frame
    // has run after the scene was loaded.
    void Start() override { StartContext<TestMainContext>(); }
};

// The engine, the context and the journal; every shared signal is bound and heard.
class MainContextFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These three keep state for the whole process, so what an earlier test left is cleared
        // before anything here uses it.
        ApplicationState::ResetForTests();
        RemoteCommand::ResetForTests();
        GameRemoteService::ResetRequestCounterForTests();
        // Only lines of level Error are kept. The sink refers to this fixture, so the previous one
        // is stored and TearDown has to put it back.
        _previousSink =
            vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
                if (level == vexa::platform::LogLevel::Error) Errors.emplace_back(line);
            });
        WriteLanguageBundle();

        // Only registers the builder of scene 0; the object and its bootstrap are made when the
        // scene is loaded.
        engine.Scenes().RegisterScene(0, "Main", [](vexa::platform::Scene& scene) {
            vexa::platform::GameObject::CreateInScene("Main", scene)->AddComponent<TestMainBootstrap>();
        });
        engine.Scenes().LoadScene(0);
        // This frame lets the bootstrap's Start run and create the context that is fetched next.
        engine.StepFrames(1);
        context = vexa::platform::GameObject::Find("Main")
                      ->GetComponent<vexa::platform::ContextView>()
                      ->GetContext();
        // The helpers below reach the injector through this pointer, so setup cannot go on without
        // it. A derived SetUp has to check for this failure itself.
        ASSERT_NE(context, nullptr);

        Record<RestartAppSignal>("restart");
        Record<TriggerMaintenanceSignal>("maintenance");
        Record<OutdatedClientSignal>("outdated");
        // This signal and the two after it carry a value that belongs in the entry, which the
        // plain listener made by Record cannot take. A list of two rows, for example, is noted as
        // "notification 2".
        Injector().Bind<ShowFloatingInfoSignal>().ToSingleton();
        connections.push_back(Injector().Get<ShowFloatingInfoSignal>()->AddListener(
            [this](const std::string& message) { journal.push_back("floating " + message); }));
        Injector().Bind<HandleNotificationSignal>().ToSingleton();
        connections.push_back(
            Injector().Get<HandleNotificationSignal>()->AddListener([this](const EntityList& rows) {
                journal.push_back("notification " + std::to_string(rows.size()));
            }));
        Injector().Bind<ShowActivityIndicatorSignal>().ToSingleton();
        connections.push_back(Injector().Get<ShowActivityIndicatorSignal>()->AddListener(
            [this](bool shown) { journal.push_back(shown ? "indicator on" : "indicator off"); }));
    }

    void TearDown() override
    {
        // The translator was set up with a file in the folder that is removed below, so it is
        // reset first.
        Translator::ResetForTests();
        // The engine and the context are members and are destroyed after TearDown. What they log
        // on the way goes to the previous sink, no longer to `Errors`.
        vexa::platform::Log::SetSink(_previousSink);
        std::filesystem::remove_all(_folder);
    }

    vexa::platform::Injector& Injector() { return context->GetInjector(); }

    template <typename TSignal>
    void Record(std::string entry)
    {
        // A singleton, so that the listener sits on the same signal object that others get from
        // the injector and dispatch.
        Injector().Bind<TSignal>().ToSingleton();
        // The entry is copied into the listener, since the argument is gone by the time the signal
        // comes.
        connections.push_back(
            Injector().Get<TSignal>()->AddListener([this, entry] { journal.push_back(entry); }));
    }

    std::size_t ErrorsContaining(std::string_view text) const
    {
        // Counts lines, not occurrences: a line that holds the text twice adds one.
        std::size_t count = 0;
        for (const std::string& line : Errors)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    // Declared first, so that they outlive the context that writes to them.
    Journal journal;
    std::vector<std::string> Errors;
    vexa::platform::Engine engine;
    // Not owned here; it comes from the view in scene 0 and is of use only while that scene lives.
    vexa::platform::Context* context = nullptr;
    // Declared after the engine, and so destroyed before it.
    std::vector<vexa::platform::SignalConnection> connections;

private:
    void WriteLanguageBundle()
    {
        // The name of the running test keeps the folders of differently named tests apart, also
        // when they run at the same time in several processes.
        _folder = std::filesystem::temp_directory_path() /
                  ("vexa_remote_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the translator is pointed at it.
        std::ofstream(_folder / "language") << R"({"languages": {"fallback": "en-US", "assets": [
            {"name": "en-US", "texts": {"label_connection_lost": "Connection Lost",
             "text_connection_lost": "The connection was lost.", "label_retry": "Retry",
             "label_already_logged_in": "Already Logged In", "text_already_logged_in": "Logged in elsewhere.",
             "label_got_it": "Got it"}}]}})";
        // Clears any earlier setup before the new one is made with this file.
        Translator::ResetForTests();
        Translator::Configure({_folder / "language", nullptr, "US", "en-US"});
    }

    std::filesystem::path _folder;
    vexa::platform::Log::Sink _previousSink;
};

// The remote service over the scripted transport, with every manager a mock that writes to the journal.
class RemoteServiceFixture : public MainContextFixture
{
protected:
    void SetUp() override
    {
        MainContextFixture::SetUp();
        // Returning from the base SetUp does not mean it succeeded. Without a context the bindings
        // below would go through a null pointer.
        if (HasFatalFailure()) return;
        deviceInfo->AppVersion = "2.5.1";

        // Sets what a dialog does by default; a test can still lay an expectation over it. The
        // data is turned into text here because the pointer ends with the call.
        ON_CALL(*dialogs, Show)
            .WillByDefault([this](std::int32_t sceneId, vexa::platform::GameObject*, const std::any* data,
                                  ModalCloseCallback onClose, vexa::platform::RenderMode mode,
                                  bool onlyAlone) {
                // Gives null when the data holds another type, and the entry then reads "?" in
                // place of the texts.
                const auto* dialog = std::any_cast<ConfirmationDialogVo>(data);
                // In overlay mode, a dialog in scene 0 with the title "T", the message "M" and the
                // buttons "Yes" and "No" gives "dialog 0 T | M | Yes | No". Only departures from
                // the usual add a suffix.
                journal.push_back(
                    "dialog " + std::to_string(sceneId) + " " +
                    (dialog ? dialog->Title + " | " + dialog->Message + " | " + dialog->PositiveButtonLabel +
                                  " | " + dialog->NegativeButtonLabel
                            : std::string("?")) +
                    (mode == vexa::platform::RenderMode::ScreenSpaceOverlay ? "" : " (not overlay)") +
                    (onlyAlone ? " (only alone)" : ""));
                // Kept so that a test can close the dialog as a player would. A newer dialog
                // replaces the callback of the older one.
                lastDialogClose = std::move(onClose);
            });
        ON_CALL(*dialogs, CloseAll).WillByDefault([this] { journal.push_back("close dialogs"); });
        ON_CALL(*overlays, CloseAll).WillByDefault([this] { journal.push_back("close overlays"); });
        ON_CALL(*popups, Close).WillByDefault([this](const ModalResult*) {
            journal.push_back("close popup");
        });
        ON_CALL(*tick, StopTicking).WillByDefault([this] { journal.push_back("stop ticking"); });

        // The values are shared pointers, so the service works with the very objects that the
        // fixture holds. A test can set expectations or change the device data through its own
        // members.
        Injector().Bind<IDialogManager>().ToValue(dialogs);
        Injector().Bind<IOverlayManager>().ToValue(overlays);
        Injector().Bind<IPopupManager>().ToValue(popups);
        Injector().Bind<ITickController>().ToValue(tick);
        Injector().Bind<vexa::platform::IHttpClient>().ToValue(http);
        Injector().Bind<vexa::platform::DeviceInfo>().ToValue(deviceInfo);
        Injector().Bind<vexa::platform::IProtectedStorage>().ToValue(storage);
        Injector().Bind<IServerModel>().ToValue(serverModel);
        Injector().Bind<ApiResponse>();
        Injector().Bind<IRemoteService>().To<GameRemoteService>().ToSingleton();
    }

    std::shared_ptr<GameRemoteService> Service()
    {
        // The cast gives access to members that the interface lacks; it yields null if the binding
        // is replaced by another type.
        return std::dynamic_pointer_cast<GameRemoteService>(Injector().Get<IRemoteService>());
    }

    // A call whose callbacks write "completed n" or "failed n" (n rows; "failed none" without a list).
    std::int32_t CallRecorded(std::string_view path, const CallParameters& parameters = nullptr)
    {
        // The failure callback gets a pointer because a failure may come without a list: null is
        // noted as "failed none", an empty list as "failed 0".
        return Service()->Call(
            path,
            [this](const EntityList& rows) { journal.push_back("completed " + std::to_string(rows.size())); },
            [this](const EntityList* rows) {
                journal.push_back(rows ? "failed " + std::to_string(rows->size())
                                       : std::string("failed none"));
            },
            parameters);
    }

    static vexa::platform::HttpResponse Answered(long status, std::string body)
    {
        // Only status and body are filled in; the error fields keep their defaults, as for a
        // request that did reach the server.
        vexa::platform::HttpResponse response;
        response.Status = status;
        response.Body = std::move(body);
        return response;
    }
    // Completes the latest post.
    void Reply(long status, std::string body)
    {
        // Guards the call to back() on an empty list. The assertion ends only this helper, so the
        // test body goes on after a failure.
        ASSERT_FALSE(http->Fake.Requests().empty());
        http->Fake.Complete(http->Fake.Requests().back().Id, Answered(status, std::move(body)));
    }
    void FailTransport(vexa::platform::HttpError error)
    {
        // Needs a post to have been made, just as Reply does.
        ASSERT_FALSE(http->Fake.Requests().empty());
        vexa::platform::HttpResponse response;
        // Sets an error and leaves status and body at their defaults, so the service sees a broken
        // transport and not an answer from the server.
        response.Error = error;
        response.ErrorText = "test";
        http->Fake.Complete(http->Fake.Requests().back().Id, response);
    }

    // NiceMock keeps quiet about calls without an expectation, so a test can rely on the journal
    // alone and set expectations only where it needs them.
    std::shared_ptr<::testing::NiceMock<MockDialogManager>> dialogs =
        std::make_shared<::testing::NiceMock<MockDialogManager>>();
    std::shared_ptr<::testing::NiceMock<MockOverlayManager>> overlays =
        std::make_shared<::testing::NiceMock<MockOverlayManager>>();
    std::shared_ptr<::testing::NiceMock<MockPopupManager>> popups =
        std::make_shared<::testing::NiceMock<MockPopupManager>>();
    std::shared_ptr<::testing::NiceMock<MockTickController>> tick =
        std::make_shared<::testing::NiceMock<MockTickController>>();
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    std::shared_ptr<vexa::platform::DeviceInfo> deviceInfo = std::make_shared<vexa::platform::DeviceInfo>();
    // Keeps its data in memory and is made anew for each test, so nothing stored carries over.
    std::shared_ptr<vexa::platform::MemoryProtectedStorage> storage =
        std::make_shared<vexa::platform::MemoryProtectedStorage>();
    // The journal is a member of the base and declared before the engine, so it outlives this
    // model even if the context holds on to the model longer.
    std::shared_ptr<RecordingServerModel> serverModel = std::make_shared<RecordingServerModel>(journal);
    // Empty until the first dialog is shown, so a test must not call it before that.
    ModalCloseCallback lastDialogClose;
};

}  // namespace vexa::game::testing
