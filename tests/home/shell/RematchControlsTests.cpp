/*
 * Checks the rematch controls at two levels: two table tests call the static rules for the
 * countdown text and for a due start, and the fixture tests run the real view inside a Home
 * context. SetUp prepares the root signals, the scenes and a start 75 seconds ahead; Enter must
 * follow, since it starts Home, builds the placeholder and finds the controls. The tests then
 * click buttons, advance the engine or dispatch a user config, and read the outcome from the label
 * texts and from the lines that listeners and scene probes leave in the shared Journal.
 */
#include "home/shell/HomeTestContext.h"

#include "data/rows/AccountRows.h"
#include "home/shell/HomeScenes.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeView.h"
#include "home/shell/RematchControlsMediator.h"
#include "home/shell/RematchControlsView.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/PointerEventData.h"

#include <gmock/gmock.h>

namespace vexa::game::home::testing
{
namespace
{
using shell::RematchControlsMediator;
using shell::RematchControlsView;
using vexa::game::testing::SceneProbe;
using vexa::platform::GameObject;

TEST(RematchControlsRulesTest, TheCountdownShowsTheWholeSecondsLeft)
{
    // Seconds are cut, not rounded, so 29999 ms reads "29s" and 500 ms reads "00s". Minutes are
    // not split off: 125 seconds stay "125s" instead of becoming 2:05 or "05s". Values below ten
    // are padded to two digits.
    const std::vector<std::pair<TimeSpan, std::string>> cases{
        {TimeSpan::FromSeconds(7), "07s"},        {TimeSpan::FromSeconds(75), "75s"},
        {TimeSpan::FromSeconds(5), "05s"},        {TimeSpan::FromMilliseconds(29999), "29s"},
        {TimeSpan::FromMilliseconds(500), "00s"}, {TimeSpan{}, "00s"},
        {TimeSpan::FromSeconds(125), "125s"},
    };
    for (const auto& [left, text] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(RematchControlsView::CountdownText(left), text);
    }
}

TEST(RematchControlsRulesTest, ThePlayerWaitsForTheOpponentOnceTheStartIsDue)
{
    const DateTime now = ManualServerModel::Start();
    // MinValue means that no rematch is set. It lies before now like a due start does, so a bare
    // comparison with now would make every player without a rematch wait. A start equal to now
    // already counts as due.
    const std::vector<std::pair<DateTime, bool>> cases{
        {DateTime::MinValue(), false},
        {now - TimeSpan::FromSeconds(1), true},
        {now, true},
        {now + TimeSpan::FromSeconds(1), false},
    };
    for (const auto& [start, waiting] : cases)
    {
        SCOPED_TRACE(start.ToIso8601());
        EXPECT_EQ(RematchControlsMediator::IsWaitingForOpponent(start, now), waiting);
    }
}

// The Home context with an open rematch window: the placeholder loads the rematch view, whose pager loads the
// screens (probes that note each load) and whose controls count down against the manual server clock.
class RematchControlsTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        // The translator is reached through static calls, so texts configured by an earlier test
        // would otherwise still be in place here.
        Translator::ResetForTests();
        Translator::Sources texts;
        texts.languageBundle = vexa::game::testing::SourceFolder() / "assets/AssetBundles/language";
        Translator::Configure(texts);
        // This has to be assigned before StartMain, because the listeners added further down fetch
        // ReadyForRematchSignal from the root. The singleton binding gives the sender and the
        // listener the same signal object.
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
            injector.Bind<UserConfigNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<TutorialNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<ToolboxSlotNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<SeasonParticipationNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<ReadyForRematchSignal>().ToSingleton().CrossContext();
        };
        StartMain();
        shell::HomeScenes::Register(engine.Scenes());
        // The loop relies on the scene ids from ShopScreen to TeamScreen being consecutive. Each
        // stub is registered under its real scene name, which is what later appears in a journal
        // line such as "loaded CollectionScreen".
        for (int scene = Scenes::ShopScreen; scene <= Scenes::TeamScreen; ++scene)
            engine.Scenes().RegisterScene(scene, std::string(Scenes::NameOf(scene)),
                                          [](vexa::platform::Scene& s) {
                                              GameObject& root = *GameObject::CreateInScene("Screen", s);
                                              root.AddComponent<vexa::platform::RectTransform>();
                                              root.AddComponent<SceneProbe>();
                                          });
        connections.push_back(
            Root().Get<ReadyForRematchSignal>()->AddListener([] { Journal::Add("ready"); }));
        connections.push_back(Root().Get<ShowLoadingOverlaySignal>()->AddListener(
            [](bool show) { Journal::Add(std::string("loading overlay ") + (show ? "shown" : "hidden")); }));
        // The start must be in the account model before Enter builds the view; the first countdown
        // text is expected to come from it.
        Configure(ManualServerModel::Start() + TimeSpan::FromSeconds(75));
    }

    // Stores the row without dispatching a notification, so it sets the state that the view finds
    // on opening. A change while the view is open goes through UserConfigNotificationSignal
    // instead.
    std::shared_ptr<UserConfigEntity> Configure(DateTime rematchStart)
    {
        auto config = std::make_shared<UserConfigEntity>();
        config->id = 42;
        config->RematchStartTime = rematchStart;
        account->AddOrUpdate(config);
        return config;
    }
    // The order matters: the screen signal belongs to the Home context, so StartHome comes first,
    // and the listener is added before the placeholder is built so that the moves made while
    // opening are journalled too. The ten frames give the nested scene loads time to finish before
    // the controls are looked up.
    void Enter()
    {
        StartHome();
        connections.push_back(
            Home().Get<shell::ScreenChangedSignal>()->AddListener([](shell::HomeScreens screen) {
                Journal::Add("screen " + std::to_string(static_cast<int>(screen)));
            }));
        shell::HomeScenes::BuildHomePlaceholder(*home->ContextViewObject());
        engine.StepFrames(10);
        controls = engine.FindObjectOfType<RematchControlsView>();
        ASSERT_NE(controls, nullptr);
    }
    // Sends the click through the pointer handler, the way a real tap arrives, instead of invoking
    // the button's event directly.
    static void Press(vexa::platform::Selectable& button)
    {
        vexa::platform::PointerEventData data;
        if (auto* clickable = dynamic_cast<vexa::platform::IPointerClickHandler*>(&button))
            clickable->OnPointerClick(data);
    }
    std::string Countdown() const { return controls->Parts().TxtRemainingTime->GetText(); }
    std::string Status() const { return controls->Parts().TxtGetReadyLabel->GetText(); }
    bool ReadyShown() const { return controls->Parts().BtnReady->GetGameObject().ActiveSelf(); }

    std::shared_ptr<EntityModel> account = std::make_shared<EntityModel>();
    RematchControlsView* controls = nullptr;
};

TEST_F(RematchControlsTest, TheRematchViewOpensOnTheCollectionAndCountsTheWholeSecondsDown)
{
    Enter();
    const LanguageAsset& texts = Translator::GetTranslation();
    const auto& parts = controls->Parts();
    EXPECT_EQ(Journal::Count("loaded CollectionScreen"), 1) << "the pager went to the collection";
    std::vector<std::string> screens;
    // rfind with position 0 matches only at the start of the line, so this keeps the "screen N"
    // entries and skips the "loaded ..." ones.
    for (const auto& line : Journal::Lines)
        if (line.rfind("screen ", 0) == 0) screens.push_back(line);
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back(), "screen 1") << "after the home view's own first move to the main screen";
    EXPECT_FALSE(parts.BtnCollectionScreen->IsInteractable()) << "the collection tab is the current one";
    EXPECT_TRUE(parts.BtnGarageScreen->IsInteractable());
    EXPECT_EQ(parts.TxtRemainingTimeLabel->GetText(), texts.label_race_begins_in);
    EXPECT_EQ(parts.TxtButtonLabel->GetText(), texts.label_ready);
    EXPECT_EQ(Journal::Count("loading overlay hidden"), 1);
    // The frames stepped in Enter already used up a little time, and a remainder such as 74.8
    // seconds is cut to "74s".
    EXPECT_THAT(Countdown(), ::testing::AnyOf("75s", "74s"));

    engine.AdvanceSeconds(10.0);
    EXPECT_THAT(Countdown(), ::testing::AnyOf("65s", "64s")) << "not the seconds component: 15s";
    // 10 + 66 = 76 seconds pass the 75 second target, so this also shows that the countdown stops
    // at zero and does not turn negative.
    engine.AdvanceSeconds(66.0);
    EXPECT_EQ(Countdown(), "00s");
    EXPECT_EQ(Status(), texts.label_get_ready);
    EXPECT_FALSE(ReadyShown());
}

TEST_F(RematchControlsTest, TheTabsMoveThePagerAndReadyIsSentWhileTheButtonStaysForTheServer)
{
    Enter();
    const auto& parts = controls->Parts();
    // Opening the view has already journalled "screen 1", so the counts below would be off without
    // this reset.
    Journal::Lines.clear();
    Press(*parts.BtnGarageScreen);
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(Journal::Count("screen 3"), 1);
    EXPECT_TRUE(parts.BtnCollectionScreen->IsInteractable());
    EXPECT_FALSE(parts.BtnGarageScreen->IsInteractable());
    Press(*parts.BtnCollectionScreen);
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(Journal::Count("screen 1"), 1);

    Press(*parts.BtnReady);
    EXPECT_EQ(Journal::Count("ready"), 1);
    EXPECT_TRUE(ReadyShown()) << "only the server's answer hides it";
}

TEST_F(RematchControlsTest, OnlyAStartThatIsDueMakesThePlayerWait)
{
    Enter();
    const LanguageAsset& texts = Translator::GetTranslation();
    // Dispatches a row without storing it in the account model, so what follows is the reaction to
    // the signal alone.
    const auto notify = [this](DateTime start) {
        auto config = std::make_shared<UserConfigEntity>();
        config->id = 42;
        config->RematchStartTime = start;
        Root().Get<UserConfigNotificationSignal>()->Dispatch(config);
    };
    const std::string before = Status();
    notify(DateTime::MinValue());
    EXPECT_EQ(Status(), before) << "no rematch: nothing changes";
    EXPECT_TRUE(ReadyShown());
    notify(serverModel->GetTime() + TimeSpan::FromSeconds(200));
    EXPECT_EQ(Status(), before) << "a later start: the countdown keeps its first target";
    // Two of the 75 seconds are gone, hence 73 or 72. Had the later start replaced the target, the
    // text would be near "198s".
    engine.AdvanceSeconds(2.0);
    EXPECT_THAT(Countdown(), ::testing::AnyOf("73s", "72s"));

    // A start equal to the server time is the boundary case of the due rule, and here it switches
    // the label and hides the button.
    notify(serverModel->GetTime());
    EXPECT_EQ(Status(), texts.label_waiting_for_opponent);
    EXPECT_FALSE(ReadyShown());
}

}  // namespace
}  // namespace vexa::game::home::testing
