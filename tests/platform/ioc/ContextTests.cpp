/*
 * Runs a root context and a sub-context inside a real Engine with scenes, and checks start order,
 * sharing of bindings, mediation of views and what remains after a context ends. Loading a scene
 * creates its objects, and stepping a frame starts the bootstrap, which builds the context. The
 * context then maps bindings, finishes them and launches. Contexts, mediators and commands report
 * to one static journal, so most tests clear it, act, and compare the exact sequence of lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Ioc.h"

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Static because the injector and the context create the reporting objects themselves, leaving the
// tests no place to hand them a journal. Tests clear it just before the step they want to observe.
struct ContextJournal
{
    static inline std::vector<std::string> Lines;
    static void Add(std::string line) { Lines.push_back(std::move(line)); }
};

class SharedSignal : public Signal<int>
{
};
class EnterSignal : public Signal<>
{
};
// Bound in the main context without CrossContext, so resolving it tells the root's injector from a
// sub-context's.
struct MainOnlyService
{
};
struct IGreeter
{
    virtual ~IGreeter() = default;
};
struct Greeter : IGreeter
{
};

// A root singleton that answers every context start with the enter signal, as the context switch does.
struct ContextWatcher : Injectable
{
    // Fetched by key: this is the dispatcher shared between contexts, not the one belonging to a
    // single context.
    Inject<ContextEventDispatcher> CrossContext{this, ContextKeys::CrossContextDispatcher};
    Inject<EnterSignal> Enter{this};

    void PostConstruct() override
    {
        // Done here rather than in a constructor because the injected dispatcher must already be
        // filled in.
        _onContextEvent = CrossContext->AddListener(this, &ContextWatcher::OnContextEvent);
    }
    void OnContextEvent(ContextEvent, Context& context)
    {
        ContextJournal::Add(context.IsRoot() ? "cross start main" : "cross start home");
        // Dispatches from inside the start event, so the sub-context's enter commands run before
        // its Launch returns. They must therefore be bound by then, which HomeContext does in
        // MapBindings.
        Enter->Dispatch();
    }

private:
    SignalConnection _onContextEvent;
};

struct EnterHomeCommand : Command
{
    void Execute() override { ContextJournal::Add("home enter command"); }
};
struct HomeSharedCommand : Command
{
    Payload<int> Value{this};
    void Execute() override { ContextJournal::Add("home command " + std::to_string(*Value)); }
};

class AnswerLaterSignal : public Signal<>
{
};
// Waits for an answer that may come after its context has ended; the answer reports what the command
// still sees of its context.
struct AnswerLaterCommand : Command
{
    // Static, so an answer can be called after the context that ran the command is gone.
    static inline std::vector<std::function<void()>> Answers;
    // What the latest answer found of its context and its injector: null, or there.
    static inline std::vector<bool> NullAtAnswer;
    // This and the injector below read as null once the context has gone, so a late callback has
    // to test them before use.
    Inject<Context> OwnContext{this};
    Inject<Injector> OwnInjector{this};
    void Execute() override
    {
        Retain();
        Answers.push_back([self = SharedFromThis<AnswerLaterCommand>()] {
            // The order matters: each pointer is tested before it is followed, and evaluation
            // stops at the first that is null or at an ended context.
            const bool sees = self->OwnContext && !self->OwnContext->HasEnded() && self->OwnInjector &&
                              self->OwnInjector->HasBinding<AnswerLaterSignal>();
            ContextJournal::Add(sees ? "answer in a live context" : "answer after the context");
            // Replaces the earlier result instead of adding to it, so it holds exactly two values:
            // context first, injector second.
            NullAtAnswer = {self->OwnContext.Get() == nullptr, self->OwnInjector.Get() == nullptr};
            self->Release();
        });
    }
};

struct HudView : View
{
};
struct HudMediator : Mediator<HudView>
{
    void PreRegister() override { ContextJournal::Add("hud pre-register"); }
    // Also checks that the view is already attached at this point; if it were not, the journal
    // line would differ and the start order test would fail.
    void OnRegister() override { ContextJournal::Add(View ? "hud register" : "hud register without view"); }
    void OnEnabled() override { ContextJournal::Add("hud enabled"); }
    void OnDisabled() override { ContextJournal::Add("hud disabled"); }
    void OnRemove() override { ContextJournal::Add("hud remove"); }
    // Nothing in the mediator connects this method. The Listens declaration for the main context
    // does.
    void OnShared(int value) { ContextJournal::Add("hud heard " + std::to_string(value)); }
};
// Derives from a view that has a mediator of its own, to show that a view is matched by its exact
// type and does not also get the base view's mediator.
struct WideHudView : HudView
{
};
struct WideHudMediator : Mediator<WideHudView>
{
    void OnRegister() override { ContextJournal::Add("wide hud register"); }
};
struct DialogView : View
{
};
struct DialogMediator : Mediator<DialogView>
{
    // Shows whose injector filled the mediator: it is set when the root did it, since a
    // sub-context cannot resolve this service.
    Inject<MainOnlyService> Service{this};
    void OnRegister() override
    {
        ContextJournal::Add(Service ? "dialog register in main" : "dialog register elsewhere");
    }
    void OnRemove() override { ContextJournal::Add("dialog remove"); }
};
// A view whose mediator takes it away at once, as a screen does that finds it has nothing to show.
struct DoomedView : View
{
};
struct DoomedMediator : Mediator<DoomedView>
{
    void OnRegister() override
    {
        ContextJournal::Add("doomed register");
        // Destroys the view while its registration is still in progress. OnRemove must
        // nevertheless follow, and no registered view may be left behind.
        GameObject::DestroyImmediate(ViewComponent());
    }
    void OnRemove() override { ContextJournal::Add("doomed remove"); }
};
struct HomeView : View
{
};
struct HomeMediator : Mediator<HomeView>
{
    Inject<SharedSignal> Shared{this};
    void OnRegister() override
    {
        ContextJournal::Add("home mediator register");
        // Added by hand and never disconnected: it goes with the mediator.
        _byHand = Shared->AddListener(
            [](int value) { ContextJournal::Add("home by hand " + std::to_string(value)); });
    }
    void OnShared(int value) { ContextJournal::Add("home heard " + std::to_string(value)); }

private:
    // Owns the connection, so destroying the mediator takes the listener off the shared signal.
    // The exit test counts on this.
    SignalConnection _byHand;
};

// Declarations are grouped under a name and take effect in a context that scans for it. A mediator
// missing from this group would not be created by the main context.
VEXA_IOC_DECLARE("VEXA.Test.Context.Main")
{
    declare.Mediates<HudMediator, HudView>();
    declare.Mediates<WideHudMediator, WideHudView>();
    declare.Mediates<DialogMediator, DialogView>();
    declare.Mediates<DoomedMediator, DoomedView>();
    declare.Listens<&HudMediator::OnShared, SharedSignal>();
}

VEXA_IOC_DECLARE("VEXA.Test.Context.Home.View")
{
    declare.Mediates<HomeMediator, HomeView>();
    declare.Listens<&HomeMediator::OnShared, SharedSignal>();
}

class MainContext : public Context
{
public:
    using Context::Context;

protected:
    void MapBindings() override
    {
        ContextJournal::Add("main map");
        Scan("VEXA.Test.Context.Main");
        // CrossContext makes this one instance visible to sub-contexts. Without it HomeContext
        // would not reach the signal object that the main context's mediators listen to.
        GetInjector().Bind<SharedSignal>().ToSingleton().CrossContext();
        GetInjector().Bind<EnterSignal>().ToSingleton().CrossContext();
        GetInjector().Bind<IGreeter>().To<Greeter>().ToSingleton().CrossContext();
        GetInjector().Bind<MainOnlyService>().ToSingleton();
        GetInjector().Bind<ContextWatcher>().ToSingleton();
    }
    void PostBindings() override
    {
        ContextJournal::Add("main post");
        // Binding alone creates nothing. Asking for the watcher here constructs it, so it is
        // listening before any sub-context starts.
        GetInjector().Get<ContextWatcher>();
        // The base step mediates views that awoke earlier, so the journal shows "main post" before
        // the hud lines.
        Context::PostBindings();
    }
    // The root announces no start.
    void Launch() override { ContextJournal::Add("main launch"); }
};

class HomeContext : public Context
{
public:
    using Context::Context;

protected:
    void MapBindings() override
    {
        ContextJournal::Add("home map");
        // Matches by prefix: the declarations above are named "VEXA.Test.Context.Home.View" and
        // are picked up by this shorter name.
        Scan("VEXA.Test.Context.Home");
        // The signal is the root's shared instance, so the watcher's dispatch in the main context
        // reaches this command.
        Commands().Bind<EnterSignal, EnterHomeCommand>();
        Commands().Bind<SharedSignal, HomeSharedCommand>();
        Commands().Bind<AnswerLaterSignal, AnswerLaterCommand>();
        // Listens on this context's own dispatcher, which reports the start before the
        // cross-context one does: "home own start" comes ahead of "cross start home".
        _ownStart =
            Dispatcher().AddListener([](ContextEvent, Context&) { ContextJournal::Add("home own start"); });
    }
    void PostBindings() override
    {
        ContextJournal::Add("home post");
        Context::PostBindings();
    }
    void Launch() override
    {
        ContextJournal::Add("home launch begins");
        // The base class announces the start and delivers it before returning, so the listeners'
        // lines fall between the two written here.
        Context::Launch();
        ContextJournal::Add("home launch ends");
    }

private:
    SignalConnection _ownStart;
};

struct MainBootstrap : ContextView
{
protected:
    // Runs after the scene's objects have awoken, so views placed beneath this one must wait until
    // the context is ready.
    void Start() override { StartContext<MainContext>(); }
};
struct HomeBootstrap : ContextView
{
protected:
    void Start() override { StartContext<HomeContext>(); }
};

class ContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ContextJournal::Lines.clear();
        // The bootstrap sits on the scene's root and the view on a child, because a view looks for
        // its context among the objects above it.
        engine.Scenes().RegisterScene(0, "Main", [](Scene& scene) {
            GameObject* root = GameObject::CreateInScene("Main", scene);
            root->AddComponent<MainBootstrap>();
            GameObject::Create("Hud", root)->AddComponent<HudView>();
        });
        engine.Scenes().RegisterScene(1, "Home", [](Scene& scene) {
            GameObject* root = GameObject::CreateInScene("Home", scene);
            root->AddComponent<HomeBootstrap>();
            GameObject::Create("Screen", root)->AddComponent<HomeView>();
        });
        engine.Scenes().LoadScene(0);
        // Loading creates the objects, but Start needs a frame. Without this step there would be
        // no context for the tests to use.
        engine.StepFrames(1);
    }

    // One frame is enough to finish the load and start the context, so callers may use Home right
    // after this returns.
    void EnterHome()
    {
        engine.Scenes().LoadSceneAsync(1);
        engine.StepFrames(1);
    }
    void ExitHome()
    {
        engine.Scenes().UnloadSceneAsync(1);
        engine.StepFrames(1);
    }
    static Context* ContextOf(const char* root)
    {
        GameObject* object = GameObject::Find(root);
        // Null means no object has that name, which is how tests recognise an unloaded scene. An
        // object that is found must carry a ContextView.
        return object == nullptr ? nullptr : object->GetComponent<ContextView>()->GetContext();
    }

    Engine engine;
};

TEST_F(ContextTest, ContextsStartInOrderAndTheStartEventIsDeliveredAtOnce)
{
    EXPECT_THAT(ContextJournal::Lines, ElementsAre("main map", "main post", "hud pre-register",
                                                   "hud register", "hud enabled", "main launch"))
        << "a view that awoke before its context was ready is mediated by the framework's post-binding step";

    ContextJournal::Lines.clear();
    EnterHome();
    EXPECT_THAT(ContextJournal::Lines,
                ElementsAre("home map", "home post", "home mediator register", "home launch begins",
                            "home own start", "cross start home", "home enter command", "home launch ends"));
}

TEST_F(ContextTest, ASubContextSeesOnlyTheRootsCrossContextBindings)
{
    EnterHome();
    Context* main = ContextOf("Main");
    Context* home = ContextOf("Home");
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(main->IsRoot());
    EXPECT_EQ(home->Parent().get(), main);
    // The greeter is bound in the main context alone, yet both injectors must return the same
    // object and not two equal ones.
    EXPECT_EQ(home->GetInjector().Get<IGreeter>(), main->GetInjector().Get<IGreeter>());
    // TryGet reports a missing binding as null. The next line proves that the service does exist
    // in the root.
    EXPECT_EQ(home->GetInjector().TryGet<MainOnlyService>(), nullptr);
    EXPECT_NE(main->GetInjector().TryGet<MainOnlyService>(), nullptr);
    EXPECT_EQ(home->GetInjector().Get<Context>().get(), home) << "each context injects itself";
    EXPECT_EQ(home->GetInjector().Get<GameObject>(ContextKeys::ContextView).get(), GameObject::Find("Home"));
}

TEST_F(ContextTest, AnEndedContextLeavesNothingBehindAndReentryCallsOnlyTheNewOne)
{
    Context* main = ContextOf("Main");
    std::shared_ptr<SharedSignal> shared = main->GetInjector().Get<SharedSignal>();
    std::shared_ptr<EnterSignal> enter = main->GetInjector().Get<EnterSignal>();
    // A baseline rather than a fixed number, since the main scene's hud already listens.
    const std::size_t listenersBefore = shared->ListenerCount();

    EnterHome();
    EXPECT_EQ(shared->ListenerCount(), listenersBefore + 3)
        << "command binding, declared and hand-made listeners";
    ExitHome();
    EXPECT_EQ(ContextOf("Home"), nullptr);
    EXPECT_EQ(shared->ListenerCount(), listenersBefore);
    // EnterHomeCommand was the sole listener, so the root's signal must be left with none.
    EXPECT_EQ(enter->ListenerCount(), 0u);

    ContextJournal::Lines.clear();
    shared->Dispatch(1);
    enter->Dispatch();
    EXPECT_THAT(ContextJournal::Lines, ElementsAre("hud heard 1"));

    EnterHome();
    ContextJournal::Lines.clear();
    shared->Dispatch(2);
    // The order follows connection: the hud from SetUp, then the command bound in MapBindings,
    // then the mediator's declared listener, and last the one added in OnRegister. A listener left
    // from the first visit would show up as a repeated line.
    EXPECT_THAT(ContextJournal::Lines,
                ElementsAre("hud heard 2", "home command 2", "home heard 2", "home by hand 2"));
}

TEST_F(ContextTest, ARetainedCommandKeepsNothingOfAContextThatEnded)
{
    // The first round answers while Home is alive and the second after it has gone. Both rounds
    // finish outside Home, so the next one enters afresh.
    for (const bool exitFirst : {false, true})
    {
        SCOPED_TRACE(exitFirst ? "answered after the exit" : "answered in the context");
        AnswerLaterCommand::Answers.clear();
        ContextJournal::Lines.clear();
        EnterHome();
        ContextOf("Home")->GetInjector().Get<AnswerLaterSignal>()->Dispatch();
        // The command is still retained here, so the exit has to succeed without waiting for its
        // answer.
        if (exitFirst) ExitHome();
        ASSERT_EQ(AnswerLaterCommand::Answers.size(), 1u);
        AnswerLaterCommand::Answers.front()();
        EXPECT_EQ(ContextJournal::Lines.back(),
                  exitFirst ? "answer after the context" : "answer in a live context");
        // Not merely ended: the command held the context weakly, so nothing of it is kept alive.
        EXPECT_EQ(AnswerLaterCommand::NullAtAnswer, std::vector<bool>(2, exitFirst));
        // The stored callback owns the command. Clearing it lets the command go and makes the size
        // check of the next round start from zero.
        AnswerLaterCommand::Answers.clear();
        if (!exitFirst) ExitHome();
    }
}

TEST_F(ContextTest, AMediatorFollowsItsViewsLife)
{
    GameObject* root = GameObject::Find("Main");
    ContextJournal::Lines.clear();
    GameObject* panel = GameObject::Create("Panel", root);
    // The context above is ready, so the view is mediated inside this call with no frame step.
    panel->AddComponent<HudView>();
    EXPECT_THAT(ContextJournal::Lines, ElementsAre("hud pre-register", "hud register", "hud enabled"));

    ContextJournal::Lines.clear();
    panel->SetActive(false);
    panel->SetActive(true);
    // Two lines are expected for one dispatch, as the hud from the scene and this panel each have
    // a mediator. After the panel is destroyed, the value 6 is heard once.
    ContextOf("Main")->GetInjector().Get<SharedSignal>()->Dispatch(5);
    EXPECT_THAT(ContextJournal::Lines,
                ElementsAre("hud disabled", "hud enabled", "hud heard 5", "hud heard 5"));

    ContextJournal::Lines.clear();
    GameObject::DestroyImmediate(panel);
    ContextOf("Main")->GetInjector().Get<SharedSignal>()->Dispatch(6);
    EXPECT_THAT(ContextJournal::Lines, ElementsAre("hud disabled", "hud remove", "hud heard 6"));
}

TEST_F(ContextTest, AMediatorThatDestroysItsViewWhileRegisteringIsRemoved)
{
    struct Case
    {
        const char* name;
        std::function<void()> showView;
    };
    // Covers the three ways a view can meet its context. The cases run in this order and share the
    // engine, so the scene loaded by the second is still there for the third.
    const std::vector<Case> cases = {
        {"under a ready context",
         [] { GameObject::Create("Doomed", GameObject::Find("Main"))->AddComponent<DoomedView>(); }},
        {"waiting for its context to be ready",
         [this] {
             engine.Scenes().LoadSceneAsync(2);
             engine.StepFrames(1);
         }},
        {"finding the newest context when it starts",
         [this] {
             // Has no parent and so no context above it. Nothing is mediated until the frame step
             // starts the view.
             GameObject::Create("Loose")->AddComponent<DoomedView>();
             engine.StepFrames(1);
         }},
    };
    engine.Scenes().RegisterScene(2, "DoomedHome", [](Scene& scene) {
        GameObject* root = GameObject::CreateInScene("DoomedHome", scene);
        root->AddComponent<HomeBootstrap>();
        GameObject::Create("Doomed", root)->AddComponent<DoomedView>();
    });
    // DoomedView is declared in the main group alone, so the root mediates it even when it sits
    // under another context. That is why the root's count is the one compared.
    MediationBinder& mainMediation = ContextOf("Main")->Mediation();
    const std::size_t viewsBefore = mainMediation.RegisteredViewCount();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ContextJournal::Lines.clear();
        c.showView();
        std::vector<std::string> doomed;
        // The second case also starts a context, whose own lines would otherwise break the exact
        // comparison.
        std::copy_if(ContextJournal::Lines.begin(), ContextJournal::Lines.end(), std::back_inserter(doomed),
                     [](const std::string& line) { return line.starts_with("doomed"); });
        EXPECT_THAT(doomed, ElementsAre("doomed register", "doomed remove"));
        EXPECT_EQ(mainMediation.RegisteredViewCount(), viewsBefore);
    }
}

TEST_F(ContextTest, ADerivedViewGetsOnlyItsOwnMediator)
{
    ContextJournal::Lines.clear();
    auto& wide = GameObject::Create("Wide", GameObject::Find("Main"))->AddComponent<WideHudView>();
    // The base mediator's "hud register" must be absent, which an exact match of the journal
    // proves.
    EXPECT_THAT(ContextJournal::Lines, ElementsAre("wide hud register"));
    EXPECT_NE(dynamic_cast<WideHudMediator*>(ContextOf("Main")->Mediation().MediatorOf(wide)), nullptr);
}

TEST_F(ContextTest, AModalRootFindsItsContextWhenItStartsAndRootViewsAreMediatedByTheRoot)
{
    EnterHome();
    ContextJournal::Lines.clear();
    // A modal scene's root awakes on its own and is moved under a context view before it starts.
    GameObject* dialog = GameObject::Create("Dialog");
    // There is no context above the dialog yet, so the view has to wait instead of being mediated
    // at once.
    dialog->AddComponent<DialogView>();
    EXPECT_THAT(ContextJournal::Lines, IsEmpty());
    dialog->SetParent(GameObject::Find("Home"));
    // The view starts in this frame, after the move, and finds Home above it. Home has no mediator
    // for it, so the root supplies one along with MainOnlyService.
    engine.StepFrames(1);
    EXPECT_THAT(ContextJournal::Lines, ElementsAre("dialog register in main"));

    ContextJournal::Lines.clear();
    // Unloading Home destroys the dialog, now part of its tree. The root lives on but must still
    // drop the mediator.
    ExitHome();
    EXPECT_THAT(ContextJournal::Lines, ElementsAre("dialog remove"))
        << "removed from the root when its object goes";
}

}  // namespace
}  // namespace vexa::platform
