// One API call whose status-200 body is the fuzz input, through the remote service, the reply handling,
// the stores and the notification handling of a minimal Main context. Whatever the body, the call must end
// in exactly one outcome: its success callback, its failure callback, or a restart, maintenance or
// outdated-client signal taking it over. Anything else aborts, and libFuzzer keeps the input.

#include "data/api/ApiResponse.h"
#include "data/ApplicationState.h"
#include "data/api/GameRemoteService.h"
#include "data/stores/IEntityModel.h"
#include "data/services/INotificationService.h"
#include "data/ITickController.h"
#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "data/stores/ServerModel.h"
#include "data/stores/TeamModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/AnalyticsStandIn.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/device/MemoryProtectedStorage.h"
#include "platform/ioc/Ioc.h"
#include "platform/net/FakeHttpClient.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{

using namespace vexa::game;
namespace platform = vexa::platform;

// The modal managers and the outside services only have to exist: the reply path calls them, the fuzzer
// judges the outcome of the call alone.
class SilentDialogManager final : public IDialogManager
{
public:
    // Stays 0 even after Show, so code that asks for open dialogs sees none, whatever a reply has
    // requested.
    int Count() const override { return 0; }
    void Show(DialogRequest) override {}
    // An empty std::any: a by-value any_cast of it throws std::bad_any_cast, while the pointer
    // form gives null.
    std::any RetrieveDataForId(std::int32_t) const override { return {}; }
    void Close(const ModalResult&, bool) override {}
    void CloseAll() override {}
    void HideAll() override {}
    void ShowAll() override {}
    void OnSwitchContext(std::int32_t) override {}
};

// The callback handed to Show is dropped without being run, so nothing that waits for an overlay
// can go on to change the outcome counts.
class SilentOverlayManager final : public IOverlayManager
{
public:
    void Show(std::int32_t, platform::GameObject*, bool, std::any, std::function<void()>) override {}
    std::any RetrieveDataForId(std::int32_t) const override { return {}; }
    void CloseAll() override {}
    void Close(const ModalResult&) override {}
    void OnSwitchContext(std::int32_t) override {}
};

class SilentPopupManager final : public IPopupManager
{
public:
    // The close callback is dropped as well: a popup requested here never reports that it was
    // closed.
    void Show(std::int32_t, platform::GameObject*, platform::GameObject*, std::any,
              ModalCloseCallback) override
    {
    }
    void Close(const ModalResult&) override {}
    platform::Vector3 GetContextPosition() const override { return {}; }
    std::any RetrieveData() const override { return {}; }
    void Hide() override {}
    void Show() override {}
    void OnSwitchContext(std::int32_t) override {}
};

class SilentTickController final : public ITickController
{
public:
    void StopTicking() override {}
};

class SilentNotificationService final : public INotificationService
{
public:
    void Register() override {}
    void Unregister() override {}
    void ScheduleLocalNotification(std::string_view, std::string_view, std::string_view, DateTime) override {}
    void ScheduleLocalNotification(std::string_view, std::string_view, std::string_view, TimeSpan) override {}
    void CancelLocalNotification(std::string_view) override {}
    void DiscardReceivedNotifications() override {}
};

class SilentUiAnimationController final : public IUiAnimationController
{
public:
    void BlockAnimationForAllTypes() override {}
    void UnblockAnimationForAllTypes() override {}
    void BlockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void UnblockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void Clear() override {}
    // A default-constructed value for every type, since the two change handlers below store
    // nothing that could be returned.
    UiAnimationVo GetData(UiAnimationTypes) const override { return {}; }
    void OnEntityChanged(UiAnimationTypes, EntityPtr) override {}
    void OnMultiEntityChanged(UiAnimationTypes, EntityPtr) override {}
};

// Binds the notification command by its declaration, as the Main context does.
class FuzzMainContext final : public platform::Context
{
public:
    using Context::Context;

protected:
    void MapBindings() override { Scan("VEXA.Game.Main.Config"); }
};

struct FuzzMainBootstrap final : platform::ContextView
{
protected:
    // GetContext on this view is only of use once this has run, which is why CallWithReply steps a
    // frame before it asks for the context.
    void Start() override { StartContext<FuzzMainContext>(); }
};

// The fold over the comma binds the listed signals one after another, from left to right. Each has
// to be a singleton: the listener added in CallWithReply and the code that dispatches must get the
// same object, or a dispatch would reach nobody and the outcome would go uncounted.
template <typename... TSignals>
void BindSignals(platform::Injector& injector)
{
    (injector.Bind<TSignals>().ToSingleton(), ...);
}

std::filesystem::path LanguageBundle()
{
    // The static runs the lambda once per process, so the file is written for the first input and
    // only its path is reused afterwards. The process id in the folder name keeps fuzzers running
    // side by side from writing over each other's file.
    static const std::filesystem::path file = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("vexa_fuzz_reply_" + std::to_string(::getpid()));
        // A folder that already exists is no error, so one left by an earlier process with the
        // same id is taken over and its file overwritten.
        std::filesystem::create_directories(folder);
        // The stream is a temporary that ends with this statement, which flushes and closes the
        // file before anyone is given its path. The fallback en-US is also the language name
        // CallWithReply passes to Translator::Configure.
        std::ofstream(folder / "language") << R"({"languages": {"fallback": "en-US", "assets": [
            {"name": "en-US", "texts": {"label_info": "Info", "label_ok": "Ok"}},
            {"name": "de-DE", "texts": {"label_info": "Hinweis", "label_ok": "Gut"}}]}})";
        return folder / "language";
    }();
    return file;
}

// A fresh engine and context per input, so that no input depends on what an earlier one left in the stores.
struct Outcomes
{
    // Counters rather than flags, so that an outcome reported twice shows as 2 instead of passing
    // for one.
    int Completed = 0;
    int Failed = 0;
    // Shared by the three signals that can take a call over: a reply that raises both restart and
    // maintenance counts 2 here.
    int TakenOver = 0;
};

Outcomes CallWithReply(std::string body)
{
    // These classes keep static state that outlives the engine, so it is cleared before each
    // engine is built. Translator is reset first and configured after, as the reverse order would
    // throw the configuration away.
    ApplicationState::ResetForTests();
    RemoteCommand::ResetForTests();
    GameRemoteService::ResetRequestCounterForTests();
    Translator::ResetForTests();
    Translator::Configure({LanguageBundle(), nullptr, "US", "en-US"});

    // Declared outside the block because the callbacks and listeners below hold a reference to it:
    // it must outlive the engine, whose teardown comes at the end of the block.
    Outcomes outcomes;
    auto http = std::make_shared<platform::FakeHttpClient>();
    {
        platform::Engine engine;
        engine.Scenes().RegisterScene(0, "Main", [](platform::Scene& scene) {
            platform::GameObject::CreateInScene("Main", scene)->AddComponent<FuzzMainBootstrap>();
        });
        engine.Scenes().LoadScene(0);
        engine.StepFrames(1);
        platform::Context* context =
            platform::GameObject::Find("Main")->GetComponent<platform::ContextView>()->GetContext();
        // A missing context is a broken setup and not a finding about the body. Aborting shows it
        // at once, where returning would let the fuzzer run on without testing anything.
        if (context == nullptr) std::abort();
        platform::Injector& injector = context->GetInjector();

        BindSignals<RestartAppSignal, TriggerMaintenanceSignal, OutdatedClientSignal>(injector);
        // Kept until the reply has been handled: dropping a connection takes its listener off the signal.
        const platform::SignalConnection restart =
            injector.Get<RestartAppSignal>()->AddListener([&outcomes] { ++outcomes.TakenOver; });
        const platform::SignalConnection maintenance =
            injector.Get<TriggerMaintenanceSignal>()->AddListener([&outcomes] { ++outcomes.TakenOver; });
        const platform::SignalConnection outdated =
            injector.Get<OutdatedClientSignal>()->AddListener([&outcomes] { ++outcomes.TakenOver; });
        // Nothing listens to these here and they add to no count: a reply that raises only such
        // signals still has to end in a callback.
        BindSignals<
            ShowFloatingInfoSignal, ShowActivityIndicatorSignal, AccountingNotificationSignal,
            AchievementNotificationSignal, ActiveBoosterNotificationSignal, AdSalesNotificationSignal,
            BankNotificationSignal, CardOfferSlotNotificationSignal, ChallengeSlotNotificationSignal,
            CollectionCardNotificationSignal, OfferSlotNotificationSignal, ProgressionNotificationSignal,
            QuestSlotNotificationSignal, SeasonParticipationNotificationSignal,
            SpecialShopOfferSlotNotificationSignal, TeamNotificationSignal, TeamMemberNotificationSignal,
            TeamTokensToolboxNotificationSignal, ToolboxSlotNotificationSignal, TrophiesNotificationSignal,
            TutorialNotificationSignal, UserConfigNotificationSignal, ServerStatusNotificationSignal,
            StartRaceSignal, OpponentRematchRequestSignal, AskForReviewSignal, AskForNotificationsSignal,
            DisconnectFromFacebookSignal, RoleChangedSignal, JoinedTeamNotificationSignal,
            LeftTeamNotificationSignal, FoundCollectionCardsNotificationSignal, InboxNotificationSignal,
            TeamStreamItemAddedSignal, TeamStreamItemUpdatedSignal, TeamStreamItemRemovedSignal>(injector);

        injector.Bind<IDialogManager>().ToValue(std::make_shared<SilentDialogManager>());
        injector.Bind<IOverlayManager>().ToValue(std::make_shared<SilentOverlayManager>());
        injector.Bind<IPopupManager>().ToValue(std::make_shared<SilentPopupManager>());
        injector.Bind<ITickController>().ToValue(std::make_shared<SilentTickController>());
        injector.Bind<INotificationService>().ToValue(std::make_shared<SilentNotificationService>());
        injector.Bind<IUiAnimationController>().ToValue(std::make_shared<SilentUiAnimationController>());
        // The injector shares this client with the function, so the request the service sends is
        // the one found through OldestPending below.
        injector.Bind<platform::IHttpClient>().ToValue(http);
        injector.Bind<platform::DeviceInfo>().ToValue(std::make_shared<platform::DeviceInfo>());
        injector.Bind<platform::IProtectedStorage>().ToValue(
            std::make_shared<platform::MemoryProtectedStorage>());
        injector.Bind<platform::IPreferences>().ToValue(std::make_shared<platform::MemoryPreferences>());
        injector.Bind<platform::IAnalytics>().ToValue(std::make_shared<platform::AnalyticsStandIn>());
        injector.Bind<IServerModel>().ToValue(std::make_shared<ServerModel>());
        injector.Bind<IEntityModel>().ToValue(std::make_shared<AccountModel>()).ToName(ModelTypes::Account);
        injector.Bind<ITeamModel>().To<TeamModel>().ToSingleton().ToName(ModelTypes::Team);
        injector.Bind<ApiResponse>();
        injector.Bind<IRemoteService>().To<GameRemoteService>().ToSingleton();

        // Neither callback looks at its entities. The failure callback gets a pointer, so a null
        // one does no harm here.
        const std::int32_t id = injector.Get<IRemoteService>()->Call(
            "/general/tick", [&outcomes](const EntityList&) { ++outcomes.Completed; },
            [&outcomes](const EntityList*) { ++outcomes.Failed; }, nullptr);
        // Without a pending request there is nothing to answer, and the dereference of
        // OldestPending below would have no value to read.
        if (id < 0 || !http->OldestPending()) std::abort();
        platform::HttpResponse response;
        // The status is fixed, which leaves the body as the one thing that varies between inputs.
        response.Status = 200;
        response.Body = std::move(body);
        http->Complete(*http->OldestPending(), std::move(response));
        // Whatever the reply started (a delayed call, a scene load) runs before the outcome is judged.
        engine.StepFrames(2);
    }
    // Runs after the block has destroyed the engine, so nothing in it loses its texts while still
    // alive.
    Translator::ResetForTests();
    return outcomes;
}

}  // namespace

// libFuzzer calls this once, before the first input. The variable only has to be set: even an
// empty value keeps the log.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reply path logs every row it skips; at fuzzing speed that is only noise, unless asked for when
    // looking into one input.
    if (std::getenv("VEXA_FUZZ_LOG") == nullptr)
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built from pointer and length, so zero bytes inside the input stay part of the body and a
    // size of 0 gives an empty one.
    const Outcomes outcomes = CallWithReply(std::string(reinterpret_cast<const char*>(data), size));
    // One success gives 1 + 0 + 0 = 1 and passes. A sum of 0 means the call was left hanging; a
    // success followed by a restart gives 1 + 0 + 1 = 2, a call that ended twice. An exception is
    // not caught here, so it also stops the process.
    if (outcomes.Completed + outcomes.Failed + outcomes.TakenOver != 1)
    {
        std::fprintf(stderr, "the call ended %d times completed, %d failed, %d taken over\n",
                     outcomes.Completed, outcomes.Failed, outcomes.TakenOver);
        std::abort();
    }
    return 0;
}
