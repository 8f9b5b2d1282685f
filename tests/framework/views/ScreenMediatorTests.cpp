/*
 * Tests how a screen mediator listens to its view, to an injected signal and to an object that
 * outlives the view, and how all of these subscriptions end together. The context shares one
 * signal and one header, so the tests fire the very objects that the mediator listens to. Each
 * listener appends to heard, which makes a call after the end visible as an extra line.
 */
#include "framework/views/GameView.h"
#include "framework/views/ScreenMediator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Ioc.h"
#include "platform/ui/UiEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;

std::vector<std::string> heard;

class ScoreSignal : public Signal<int>
{
};

// Something outside the view that the mediator listens to: its event outlives the view.
struct Header
{
    UiEvent<std::string> OnTap;
};

class ScoreView : public GameView
{
public:
    UiEvent<> OnPlay;
};

class ScoreMediator : public ScreenMediator<ScoreView>
{
public:
    // Both injections have to be filled by the time OnRegister runs, because it dereferences them.
    Inject<ScoreSignal> Score{this};
    Inject<Header> TopBar{this};

    void OnRegister() override
    {
        Listen(View->OnPlay, &ScoreMediator::OnPlay);
        Listen(*Score, [](int score) { heard.push_back("score " + std::to_string(score)); });
        Listen(TopBar->OnTap, [this](const std::string& tab) {
            heard.push_back("tab " + tab);
            // A listener may stop all of them, itself included, while it runs.
            if (tab == "last") StopListening();
        });
    }

    void OnRemove() override
    {
        // The base class ends the listening, so it has to run before the listeners are counted.
        ScreenMediator::OnRemove();
        // Gone at the removal already, not only once the mediator is dropped.
        heard.push_back("left after removal: " +
                        std::to_string(Score->ListenerCount() + TopBar->OnTap.ListenerCount()));
    }

private:
    void OnPlay() { heard.push_back("play"); }
};

VEXA_IOC_DECLARE("VEXA.Test.ScreenMediator") { declare.Mediates<ScoreMediator, ScoreView>(); }

class ScreenMediatorContext : public Context
{
public:
    using Context::Context;
    // Held by the context, so it outlasts the view and a test can still raise its event once the
    // mediator is gone.
    std::shared_ptr<Header> header = std::make_shared<Header>();

protected:
    void MapBindings() override
    {
        Scan("VEXA.Test.ScreenMediator");
        // The instance that SetUp fetches must be the one injected into the mediator; with a new
        // signal for each request, Dispatch would reach nobody.
        GetInjector().Bind<ScoreSignal>().ToSingleton();
        GetInjector().Bind<Header>().ToValue(header);
    }
};

class ScreenMediatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        heard.clear();
        GameObject* root = GameObject::Create("Root");
        context = &root->AddComponent<ContextView>().StartContext<ScreenMediatorContext>();
        view = &GameObject::Create("Score", root)->AddComponent<ScoreView>();
        score = context->GetInjector().Get<ScoreSignal>();
    }

    Engine engine;
    ScreenMediatorContext* context = nullptr;
    ScoreView* view = nullptr;
    std::shared_ptr<ScoreSignal> score;
};

TEST_F(ScreenMediatorTest, TheMediatorHearsItsViewAndItsSignalsUntilItIsRemoved)
{
    view->OnPlay.Invoke();
    score->Dispatch(12);
    context->header->OnTap.Invoke("garage");
    EXPECT_EQ(heard, (std::vector<std::string>{"play", "score 12", "tab garage"}));

    GameObject::DestroyImmediate(&view->GetGameObject());
    EXPECT_EQ(heard.back(), "left after removal: 0");
    score->Dispatch(13);
    context->header->OnTap.Invoke("shop");
    // Three lines from the first half and one from the removal make four; the two calls just above
    // add none.
    EXPECT_EQ(heard.size(), 4u) << "a removed mediator hears nothing";
}

TEST_F(ScreenMediatorTest, AListenerThatStopsTheListeningEndsEveryListenerOfItsMediator)
{
    context->header->OnTap.Invoke("last");
    // The view is alive and nobody removed the mediator, yet none of these three calls may get
    // through: the stop covers every source, not only the event it came from.
    view->OnPlay.Invoke();
    score->Dispatch(1);
    context->header->OnTap.Invoke("again");
    EXPECT_EQ(heard, std::vector<std::string>{"tab last"});
    EXPECT_EQ(view->OnPlay.ListenerCount(), 0u);
}

}  // namespace
}  // namespace vexa::game
