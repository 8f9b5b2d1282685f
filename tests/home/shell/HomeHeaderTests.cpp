#include "home/shell/HomeTestContext.h"

#include "data/IUiAnimationController.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "home/shell/HomeHeaderMediator.h"
#include "home/shell/HomeHeaderView.h"
#include "home/shell/HomeScenes.h"
#include "home/shell/HomeSignals.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/TouchScreenKeyboard.h"

#include <gmock/gmock.h>

#include <map>

namespace vexa::game::home::testing
{
namespace
{
using shell::HomeHeaderView;
using vexa::game::testing::SceneProbe;
using vexa::platform::GameObject;

// A gain earns one token for each threshold it reaches. The cases sit on both sides of a step: 5
// credits give 1 token and 6 give 2, so the second threshold is 6, and likewise 20 and 21 enclose
// the third. Zero or a loss gives none, and gains beyond the last threshold stay at 10.
TEST(HomeHeaderRulesTest, AGainFliesAsManyTokensAsTheThresholdsItReaches)
{
    struct Case
    {
        const char* Table;
        std::span<const int> Thresholds;
        int Gain;
        int Tokens;
    };
    const std::span<const int> credits = HomeHeaderView::CreditsTokenThresholds;
    const std::span<const int> antimatter = HomeHeaderView::AntimatterTokenThresholds;
    const std::span<const int> experience = HomeHeaderView::ExperienceTokenThresholds;
    const std::vector<Case> cases{
        {"credits", credits, -20, 0},       {"credits", credits, 0, 0},
        {"credits", credits, 1, 1},         {"credits", credits, 5, 1},
        {"credits", credits, 6, 2},         {"credits", credits, 20, 2},
        {"credits", credits, 21, 3},        {"credits", credits, 9999, 9},
        {"credits", credits, 10000, 10},    {"credits", credits, 250000, 10},
        {"antimatter", antimatter, 5, 5},   {"antimatter", antimatter, 80, 6},
        {"antimatter", antimatter, 81, 7},  {"experience", experience, 3, 1},
        {"experience", experience, 4, 2},   {"experience", experience, 50, 5},
        {"experience", experience, 799, 9}, {"experience", experience, 1200, 10},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(::testing::Message() << item.Table << " " << item.Gain);
        EXPECT_EQ(HomeHeaderView::TokenCount(item.Thresholds, item.Gain), item.Tokens);
    }
}

// With a level gained, values up to the old level's size are measured against it, and larger ones
// have it subtracted: 1050 - 1000 = 50, shown over 1200. At exactly 1000 the bar is already empty
// while the text still reads 1000. The bar is capped at full, as 1500 of 1000 shows, and a level
// size of 0 also gives a full bar instead of a division by zero.
TEST(HomeHeaderRulesTest, ACountPastALevelFillsTheOldBarEmptiesItAndFillsTheNewOne)
{
    struct Case
    {
        int Value;
        bool LevelGained;
        int PreviousLevelXp;
        int LevelXp;
        float Bar;
        int Shown;
    };
    // Level 3 with 900 of 1000 to level 4 with 50 of 1200: the count runs from 900 to 1050.
    const std::vector<Case> cases{
        {900, true, 1000, 1200, 0.9f, 900},
        {999, true, 1000, 1200, 0.999f, 999},
        {1000, true, 1000, 1200, 0.0f, 1000},
        {1001, true, 1000, 1200, 1.0f / 1200.0f, 1},
        {1050, true, 1000, 1200, 50.0f / 1200.0f, 50},
        {500, false, 1000, 1000, 0.5f, 500},
        {1500, false, 0, 1000, 1.0f, 1500},
        {20, false, 0, 0, 1.0f, 20},
        {20, true, 0, 0, 1.0f, 20},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(::testing::Message() << item.Value << (item.LevelGained ? " past a level" : ""));
        const auto step =
            HomeHeaderView::ExperienceAt(item.Value, item.LevelGained, item.PreviousLevelXp, item.LevelXp);
        // Compared with a tolerance of a few rounding steps, because fractions such as 50/1200
        // have no exact float value.
        EXPECT_FLOAT_EQ(step.Bar, item.Bar);
        EXPECT_EQ(step.Shown, item.Shown);
    }
}

// The rule is one-sided: challenging someone holds the header, being challenged does not. A
// challenged user with id 0, or none at all, counts as no challenge. The rematch time must lie
// strictly after now, so one second ahead holds the header and the present moment does not.
TEST(HomeHeaderRulesTest, TheHeaderIsHeldByAnOwnChallengeATeamChallengeOrAnOpenRematchWindow)
{
    const DateTime now = ManualServerModel::Start();
    // Starts from a default row and changes one thing per case. The changes write through
    // challenged_user and challenger_user, so a default row must already own both.
    const auto config = [](auto change) {
        auto row = std::make_shared<UserConfigEntity>();
        change(*row);
        return row;
    };
    struct Case
    {
        const char* Name;
        std::shared_ptr<UserConfigEntity> Config;
        bool Pending;
    };
    const std::vector<Case> cases{
        {"no row", nullptr, false},
        {"nothing pending", config([](UserConfigEntity&) {}), false},
        {"challenged someone", config([](UserConfigEntity& c) { c.challenged_user->id = 7; }), true},
        {"challenged nobody", config([](UserConfigEntity& c) { c.challenged_user->id = 0; }), false},
        {"no challenged row", config([](UserConfigEntity& c) { c.challenged_user = nullptr; }), false},
        {"challenged by someone", config([](UserConfigEntity& c) { c.challenger_user->id = 7; }), false},
        {"team challenge", config([](UserConfigEntity& c) { c.team_challenged = true; }), true},
        {"rematch ahead",
         config([now](UserConfigEntity& c) { c.RematchStartTime = now + TimeSpan::FromSeconds(1); }), true},
        {"rematch now", config([now](UserConfigEntity& c) { c.RematchStartTime = now; }), false},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        // The raw pointer stays valid because the case keeps the row's shared pointer. For "no
        // row" it is null, which must count as not pending.
        EXPECT_EQ(shell::HomeHeaderMediator::IsActionPending(item.Config.get(), now), item.Pending);
    }
}

// Stands in for the controller that remembers what the player saw last. It logs just the block and
// unblock of all types, which lets a test check that the two are paired, and it ignores entity
// changes, so its rows stay as the test set them.
class CountingAnimations final : public IUiAnimationController
{
public:
    void BlockAnimationForAllTypes() override { Journal::Add("animations block"); }
    void UnblockAnimationForAllTypes() override { Journal::Add("animations unblock"); }
    void BlockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void UnblockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void Clear() override {}
    // A type without an entry gives a default pair, which makes the header fall back to the
    // account's current rows.
    UiAnimationVo GetData(UiAnimationTypes type) const override
    {
        const auto found = Pairs.find(type);
        return found != Pairs.end() ? found->second : UiAnimationVo{};
    }
    void OnEntityChanged(UiAnimationTypes, EntityPtr) override {}
    void OnMultiEntityChanged(UiAnimationTypes, EntityPtr) override {}

    // A pair holds the current row first and the last seen one second: {Bank(300, 5), Bank(100,
    // 5)} makes the header start at 100.
    std::map<UiAnimationTypes, UiAnimationVo> Pairs;
};

// Keeps the scene id and the context element of a request and drops the data and the close
// callback, so no popup ever reports a result here. The stored objects belong to the scene.
class RecordingPopups final : public IPopupManager
{
public:
    void Show(std::int32_t sceneId, GameObject*, GameObject* contextElement, std::any,
              ModalCloseCallback) override
    {
        Shown.push_back({sceneId, contextElement});
    }
    void Close(const ModalResult&) override {}
    vexa::platform::Vector3 GetContextPosition() const override { return {}; }
    std::any RetrieveData() const override { return {}; }
    void Hide() override {}
    void Show() override {}
    void OnSwitchContext(std::int32_t) override {}

    std::vector<std::pair<std::int32_t, GameObject*>> Shown;
};

std::shared_ptr<BankEntity> Bank(int soft, int hard)
{
    auto bank = std::make_shared<BankEntity>();
    // The same id 42 is used for the progression and user config rows in this file, so they all
    // belong to one player.
    bank->id = 42;
    bank->soft = soft;
    bank->hard = hard;
    return bank;
}

std::shared_ptr<ProgressionEntity> Progression(std::uint16_t level, int xp)
{
    auto progression = std::make_shared<ProgressionEntity>();
    progression->id = 42;
    progression->player_level = level;
    // Counts from the start of the level, not over all levels: level 3 with 500 is half of that
    // level's 1000.
    progression->xp_in_level = xp;
    return progression;
}

// The home view as the client builds it, with its header, over stand-ins of the animation controller and
// the popup manager; the screens are probes.
class HomeHeaderTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        // The translator's state is static, so it is reset before the language bundle from the
        // source folder is set. Texts configured by an earlier test would otherwise remain.
        Translator::ResetForTests();
        Translator::Sources texts;
        texts.languageBundle = vexa::game::testing::SourceFolder() / "assets/AssetBundles/language";
        Translator::Configure(texts);
        for (const auto& clip : HomeHeaderView::SoundClips)
            sound->RegisterClip(std::string(clip.Name), clip.Seconds);
        auto config = std::make_shared<GeneralConfigEntity>();
        config->id = 1;
        // Indexed by level: level 2 takes 500 experience, level 3 takes 1000 and level 4 takes
        // 1200. The bar fractions expected below follow from these sizes.
        config->xp_levels = {0, 100, 500, 1000, 1200, 1500};
        gameData->AddOrUpdate(config);
        extendRoot = [this](vexa::platform::Injector& injector) {
            // Both models are bound to the same interface, so the name is what tells account rows
            // from game data rows.
            injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
            injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
            injector.Bind<IUiAnimationController>().ToValue(animations).CrossContext();
            injector.Bind<IPopupManager>().ToValue(popups).CrossContext();
            injector.Bind<vexa::platform::ISoundManager>().ToValue(sound).CrossContext();
            injector.Bind<UiAnimationSignal>().ToSingleton().CrossContext();
            injector.Bind<UserConfigNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<TutorialNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<ToolboxSlotNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<SeasonParticipationNotificationSignal>().ToSingleton().CrossContext();
        };
        StartMain();
        shell::HomeScenes::Register(engine.Scenes());
        // Steps through the ids from ShopScreen to TeamScreen with both ends included, which
        // relies on the screens' ids being consecutive.
        for (int scene = Scenes::ShopScreen; scene <= Scenes::TeamScreen; ++scene)
            engine.Scenes().RegisterScene(scene, std::string(Scenes::NameOf(scene)),
                                          [](vexa::platform::Scene& s) {
                                              GameObject& root = *GameObject::CreateInScene("Screen", s);
                                              root.AddComponent<vexa::platform::RectTransform>();
                                              root.AddComponent<SceneProbe>();
                                          });
    }

    // Call it once the rows are in place, since the header takes its first values while the scene
    // comes up. The frames let the scene finish building before the header is looked up.
    void Enter()
    {
        StartHome();
        shell::HomeScenes::BuildHomePlaceholder(*home->ContextViewObject());
        engine.StepFrames(10);
        header = engine.FindObjectOfType<HomeHeaderView>();
        ASSERT_NE(header, nullptr);
    }
    void Animate(UiAnimationTypes type, EntityPtr actual, EntityPtr retained)
    {
        Root().Get<UiAnimationSignal>()->Dispatch(type, std::move(actual), std::move(retained));
    }
    // Calls the click handler directly, without a pointer position or hit test. A header that is
    // held must therefore refuse the click in the handler itself.
    void Press(vexa::platform::Button& button)
    {
        vexa::platform::PointerEventData data;
        button.OnPointerClick(data);
    }
    // Flying tokens are children of the spawn object, so a count of 0 also shows that the landed
    // ones were removed.
    std::size_t Tokens() const { return header->Parts().CurrencySpawn->ChildCount(); }
    std::string Soft() const { return header->Parts().TxtAmountSoftCurrency->GetText(); }
    std::string Hard() const { return header->Parts().TxtAmountHardCurrency->GetText(); }
    // Lists effects in the order they started, including finished ones. A loop appears once per
    // start, so a second loop would show up as a repeated name.
    std::vector<std::string> Started() const
    {
        std::vector<std::string> names;
        for (const auto& event : sound->Events())
            if (event.Kind == vexa::platform::SoundEventKind::EffectStarted) names.push_back(event.Name);
        return names;
    }

    std::shared_ptr<EntityModel> account = std::make_shared<EntityModel>();
    std::shared_ptr<EntityModel> gameData = std::make_shared<EntityModel>();
    std::shared_ptr<CountingAnimations> animations = std::make_shared<CountingAnimations>();
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    std::shared_ptr<vexa::platform::SoundManager> sound =
        std::make_shared<vexa::platform::SoundManager>(engine);
    // Owned by the scene. Enter sets it anew, and it must not be used after that Home is unloaded.
    HomeHeaderView* header = nullptr;
};

TEST_F(HomeHeaderTest, TheHeaderShowsTheValuesLastSeenAndACreditGainFliesInAndCountsUp)
{
    // The account already holds 300 while the last seen amount is 100. The header has to show the
    // older one, or the gain would be visible before its tokens fly.
    account->AddOrUpdate(Bank(300, 5));
    animations->Pairs[UiAnimationTypes::Bank] = {Bank(300, 5), Bank(100, 5)};
    animations->Pairs[UiAnimationTypes::Progression] = {Progression(3, 600), Progression(3, 500)};
    Enter();
    EXPECT_EQ(Soft(), "100") << "the amount the player saw last";
    EXPECT_EQ(Hard(), "5");
    EXPECT_EQ(header->Parts().TxtExperiencePoints->GetText(), "500 XP");
    EXPECT_EQ(header->Parts().TxtPlayerLevel->GetText(), "3");
    EXPECT_FLOAT_EQ(header->Parts().ImgLevelFill->GetTransform().LocalScale().x, 0.5f);
    EXPECT_EQ(header->Parts().TxtExpUnit->GetText(), "XP");

    Animate(UiAnimationTypes::Bank, Bank(300, 5), Bank(100, 5));
    // A gain of 200 reaches five of the credit thresholds. The tokens exist as soon as the signal
    // is dispatched, before a frame is stepped.
    EXPECT_EQ(Tokens(), 5u) << "a gain of 200 credits";
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(Soft(), "100") << "nothing counts before the first token arrives";
    // The first token lands between 1.0 and 1.3 seconds after the signal. Its arrival starts the
    // count and the tick loop.
    engine.AdvanceSeconds(0.3);
    EXPECT_TRUE(header->IsSoftCounting());
    EXPECT_EQ(Started(), std::vector<std::string>{"sfx_ui_credits_pip"}) << "one tick loop for all tokens";
    engine.AdvanceSeconds(2.0);
    EXPECT_EQ(Soft(), "300");
    EXPECT_EQ(Tokens(), 0u) << "every token is gone";
    EXPECT_EQ(Started(), (std::vector<std::string>{"sfx_ui_credits_pip", "sfx_ui_credits_complete"}));
    EXPECT_EQ(sound->PlayingEffectCount(), 0u) << "the loop stopped";
}

TEST_F(HomeHeaderTest, ASpendAndAGainShareOneTickSoundAndTheSpendCountsDownAtOnce)
{
    animations->Pairs[UiAnimationTypes::Bank] = {Bank(1000, 10), Bank(1000, 10)};
    Enter();
    // Credits fall by 300 and antimatter rises by 5 in a single signal. A loss flies no tokens,
    // and 5 antimatter reaches five thresholds, so five tokens are seen in all.
    Animate(UiAnimationTypes::Bank, Bank(700, 15), Bank(1000, 10));
    EXPECT_EQ(Tokens(), 5u) << "five antimatter tokens, none for the credits";
    EXPECT_TRUE(header->IsSoftCounting()) << "the spend counts at once";
    // The spend waits for no token, so its count is finished after 1.6 seconds, while the
    // antimatter count still has to wait for its first arrival.
    engine.AdvanceSeconds(1.6);
    EXPECT_EQ(Soft(), "700");
    engine.AdvanceSeconds(2.0);
    EXPECT_EQ(Hard(), "15");
    EXPECT_EQ(Started(), (std::vector<std::string>{"sfx_ui_credits_pip", "sfx_ui_credits_complete",
                                                   "sfx_ui_antimatter_complete"}))
        << "the antimatter count found the flag still set and started no loop of its own";
}

TEST_F(HomeHeaderTest, ALevelGainFliesTheNewLevelsExperienceAndCountsThroughTheOldLevel)
{
    animations->Pairs[UiAnimationTypes::Progression] = {Progression(3, 900), Progression(3, 900)};
    Enter();
    // The experience really gained is 1000 - 900 + 50 = 150, which would give at most 9 tokens,
    // since 799 still gives 9. Taking the new level's whole 1200 as the gain gives 10.
    Animate(UiAnimationTypes::Progression, Progression(4, 50), Progression(3, 900));
    EXPECT_EQ(Tokens(), 10u) << "the gain counts as level 4's 1200";
    engine.AdvanceSeconds(1.2);
    EXPECT_EQ(header->Parts().TxtPlayerLevel->GetText(), "4") << "set at the first arrival";
    EXPECT_EQ(Started(), std::vector<std::string>{"sfx_ui_XP_gain"});
    engine.AdvanceSeconds(2.0);
    // The count runs from 900 to 1050 and passes the old level's 1000 on the way, so it ends at 50
    // of the new level's 1200.
    EXPECT_EQ(header->Parts().TxtExperiencePoints->GetText(), "50 XP");
    EXPECT_FLOAT_EQ(header->Parts().ImgLevelFill->GetTransform().LocalScale().x, 50.0f / 1200.0f);
    EXPECT_EQ(Started(), std::vector<std::string>{"sfx_ui_XP_gain"})
        << "later tokens do not restart the count";
}

TEST_F(HomeHeaderTest, WithoutLastSeenRowsTheCurrentRowsShowAndSignalsMissingARowAreIgnored)
{
    account->AddOrUpdate(Bank(250, 7));
    account->AddOrUpdate(Progression(2, 100));
    Enter();
    EXPECT_EQ(Soft(), "250");
    EXPECT_EQ(Hard(), "7");
    EXPECT_EQ(header->Parts().TxtExperiencePoints->GetText(), "100 XP");
    // 100 of level 2's 500 experience gives 0.2.
    EXPECT_FLOAT_EQ(header->Parts().ImgLevelFill->GetTransform().LocalScale().x, 0.2f);

    Animate(UiAnimationTypes::Bank, Bank(400, 7), nullptr);
    Animate(UiAnimationTypes::Bank, nullptr, Bank(100, 7));
    Animate(UiAnimationTypes::Progression, Progression(2, 300), nullptr);
    // Both rows are present, but the first is a bank row sent as a progression. A row of the wrong
    // type must be ignored like a missing one.
    Animate(UiAnimationTypes::Progression, Bank(1, 1), Progression(2, 100));
    // The first token of a credit gain lands within 1.3 seconds, so three seconds would reveal a
    // count that had started by mistake.
    engine.AdvanceSeconds(3.0);
    EXPECT_EQ(Tokens(), 0u);
    EXPECT_EQ(Soft(), "250");
    EXPECT_EQ(header->Parts().TxtExperiencePoints->GetText(), "100 XP");
}

TEST_F(HomeHeaderTest, TheTapsOpenTheInfoPopupsAndTheSettingsDialog)
{
    Enter();
    const auto& parts = header->Parts();
    Press(*parts.BtnAntimatter);
    Press(*parts.BtnCredits);
    Press(*parts.BtnExperience);
    Press(*parts.BtnSettings);
    // Three popups for four taps, because the settings button goes to the dialogs instead. The
    // popups are recorded in the order of the presses, and each is given the tapped button's own
    // object as its context element.
    ASSERT_EQ(popups->Shown.size(), 3u);
    EXPECT_EQ(popups->Shown[0],
              std::pair(Scenes::AntimatterInfoPopup, &parts.BtnAntimatter->GetGameObject()));
    EXPECT_EQ(popups->Shown[1], std::pair(Scenes::CreditsInfoPopup, &parts.BtnCredits->GetGameObject()));
    EXPECT_EQ(popups->Shown[2],
              std::pair(Scenes::ExperienceInfoPopup, &parts.BtnExperience->GetGameObject()));
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].SceneId, Scenes::SettingsDialog);
    EXPECT_EQ(dialogs->Requests[0].Mode, vexa::platform::RenderMode::ScreenSpaceCamera);
    EXPECT_FALSE(dialogs->Requests[0].OnlyWhenNoneOpen);
}

// Runs two full Home visits in one test, first with nothing pending and then with a rematch window
// 300 seconds ahead. The journal and the dialog requests must be cleared in between, because the
// counts are meant per visit.
TEST_F(HomeHeaderTest, TheHeaderReleasesTheAnimationsOnlyWhenNothingIsPendingAndTakesItsBlockBackThen)
{
    for (const bool pending : {false, true})
    {
        SCOPED_TRACE(pending ? "a rematch window open" : "nothing pending");
        auto config = std::make_shared<UserConfigEntity>();
        // The same id in both passes lets the second row take the place of the first in the
        // account.
        config->id = 42;
        if (pending) config->RematchStartTime = ManualServerModel::Start() + TimeSpan::FromSeconds(300);
        account->AddOrUpdate(config);
        Journal::Lines.clear();
        Enter();
        EXPECT_EQ(Journal::Count("animations unblock"), pending ? 0 : 1);
        EXPECT_EQ(header->CanvasGroup().Interactable(), !pending);
        Press(*header->Parts().BtnSettings);
        EXPECT_EQ(dialogs->Requests.size(), pending ? 0u : 1u) << "a held header does not react";
        dialogs->Requests.clear();

        // A row that ends the rematch window makes the header react again.
        auto ended = std::make_shared<UserConfigEntity>();
        // The new row leaves the rematch time at its default, which counts as nothing pending. In
        // the first pass the header already reacts and must go on doing so.
        ended->id = 42;
        Root().Get<UserConfigNotificationSignal>()->Dispatch(ended);
        EXPECT_TRUE(header->CanvasGroup().Interactable());

        engine.Scenes().UnloadSceneAsync(Scenes::Home);
        engine.StepFrames(5);
        // The block on leaving depends on the release made on entering, not on whether the header
        // reacts by then. In the pending pass the ended window made it react again, yet nothing
        // was released and so nothing is blocked.
        EXPECT_EQ(Journal::Count("animations block"), pending ? 0 : 1) << "paired with the release";
        // Drops the unloaded Home before the next pass starts another.
        home.reset();
    }
}

TEST_F(HomeHeaderTest, TheHeaderHidesWhileTheOnScreenKeyboardShows)
{
    Enter();
    auto keyboard = vexa::platform::TouchScreenKeyboard::Open("name");
    // The header follows the keyboard's state as frames pass, so frames are stepped after opening
    // it and again after its status becomes Done.
    engine.StepFrames(2);
    EXPECT_FALSE(header->IsVisible());
    keyboard->SetStatus(vexa::platform::TouchScreenKeyboardStatus::Done);
    engine.StepFrames(2);
    EXPECT_TRUE(header->IsVisible());
    // Hiding must not leave the header unable to react once it is visible again.
    EXPECT_TRUE(header->CanvasGroup().Interactable());
}

}  // namespace
}  // namespace vexa::game::home::testing
