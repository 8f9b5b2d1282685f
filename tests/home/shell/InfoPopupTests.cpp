#include "home/shell/HomeTestContext.h"

#include "app/LoginTestContext.h"

#include "data/IUiAnimationController.h"
#include "data/MainValueObjects.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeModalScenes.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/info/CurrencyInfoPopup.h"
#include "home/shell/info/ExperienceInfoPopup.h"
#include "home/shell/info/ExperienceInfoPopupMediator.h"
#include "home/shell/info/RaceRewardLimitationsInfoDialog.h"
#include "home/shell/info/RaceRewardLimitationsInfoMediator.h"
#include "home/shell/info/TutorialProgressionMediator.h"
#include "home/shell/info/TutorialProgressionWidget.h"
#include "platform/device/UrlOpenerStandIn.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>

namespace vexa::game::home::testing
{
namespace
{
using vexa::platform::GameObject;

// Hands out the Progression field for that one type and an empty value for the rest. The field is
// null until a test sets it, which stands for an account with no progression yet.
class HeldProgression final : public IUiAnimationController
{
public:
    void BlockAnimationForAllTypes() override {}
    void UnblockAnimationForAllTypes() override {}
    void BlockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void UnblockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void Clear() override {}
    UiAnimationVo GetData(UiAnimationTypes type) const override
    {
        return type == UiAnimationTypes::Progression ? UiAnimationVo{Progression, nullptr} : UiAnimationVo{};
    }
    void OnEntityChanged(UiAnimationTypes, EntityPtr) override {}
    void OnMultiEntityChanged(UiAnimationTypes, EntityPtr) override {}

    EntityPtr Progression;
};

// Journals only the close. Show does nothing, because the tests load the popup scenes themselves.
class InfoRecordingPopups final : public IPopupManager
{
public:
    void Show(std::int32_t, GameObject*, GameObject*, std::any, ModalCloseCallback) override {}
    void Close(const ModalResult&) override { Journal::Add("popup Close"); }
    vexa::platform::Vector3 GetContextPosition() const override { return {}; }
    std::any RetrieveData() const override { return {}; }
    void Hide() override {}
    void Show() override {}
    void OnSwitchContext(std::int32_t) override {}
};

TEST(InfoPopupRulesTest, TheLimitationNoticeNamesTheLimitsMet)
{
    const LanguageAsset& texts = Translator::GetTranslation();
    // The flags combine as bits: 1 means full toolbox slots, 2 the daily limit, and 3 both. With
    // both set the title is still the one for full slots, but the text is no longer the one that
    // speaks of available credits. The amount 40 is expected only in the text for 2.
    const std::vector<std::tuple<std::int32_t, std::string, std::string>> cases{
        {1, texts.label_toolbox_slots_full, texts.text_toolbox_slots_full_credits_available},
        {3, texts.label_toolbox_slots_full, texts.text_toolbox_slots_full},
        {2, texts.label_daily_limit_reached,
         Translator::Format(texts.text_daily_limit_reached_credits_reward, 40)},
    };
    for (const auto& [flags, title, text] : cases)
    {
        SCOPED_TRACE(flags);
        const auto found = shell::RaceRewardLimitationsInfoMediator::TextsFor(flags, 40);
        EXPECT_EQ(found.Title, title);
        EXPECT_EQ(found.Text, text);
    }
}

TEST(InfoPopupRulesTest, TheTutorialRacesCounterHasATotalOnlyFromTwoConfiguredRaces)
{
    // Races had, tutorial races configured, and the expected current and total; an empty optional
    // means that no counter is shown.
    struct Case
    {
        std::int32_t Races;
        std::int32_t TutorialRaces;
        std::optional<std::pair<int, int>> Shown;
    };
    // The total is one below the configured races, so 3 gives 2. The current number is the races
    // had, held between 1 and the total: 0 and 1 both show 1, while 2 and 5 both show 2. With one
    // configured race or none there is nothing to count.
    const std::vector<Case> cases{
        {0, 3, std::pair{1, 2}}, {1, 3, std::pair{1, 2}}, {2, 3, std::pair{2, 2}},
        {5, 3, std::pair{2, 2}}, {1, 1, std::nullopt},    {1, 0, std::nullopt},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(std::to_string(item.Races) + " of " + std::to_string(item.TutorialRaces));
        const auto counter = shell::TutorialProgressionMediator::CounterFor(item.Races, item.TutorialRaces);
        // Stops the test when only one side has a value, so the expected pair is dereferenced only
        // where it exists.
        ASSERT_EQ(counter.has_value(), item.Shown.has_value());
        if (counter)
        {
            EXPECT_EQ((std::pair{counter->Current, counter->Total}), *item.Shown);
        }
    }
}

TEST(InfoPopupRulesTest, ALevelOutsideTheConfiguredOnesTakesNoExperience)
{
    const std::vector<std::int32_t> levels{100, 200, 300};
    // The level is a zero-based index into the list: level 2 gives 300, while 3 is just past the
    // end and -1 before the start, and both give 0 instead of being read.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{{0, 100}, {2, 300}, {3, 0}, {-1, 0}};
    for (const auto& [level, max] : cases)
    {
        SCOPED_TRACE(level);
        EXPECT_EQ(shell::ExperienceInfoPopupMediator::MaxExperience(levels, level), max);
    }
}

class InfoPopupTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
            injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
            injector.Bind<IUiAnimationController>().ToValue(animations).CrossContext();
            injector.Bind<IPopupManager>().ToValue(popups).CrossContext();
            injector.Bind<vexa::platform::IUrlOpener>().ToValue(opener).CrossContext();
            // Bound as a shared object, so a choice the dialog writes can be read back through the
            // settings member.
            injector.Bind<SettingsVo>().ToValue(settings).CrossContext();
            injector.Bind<SaveSettingsSignal>().ToSingleton().CrossContext();
            injector.Bind<ProgressionNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
            injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
            injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
            injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
        };
        // The experience test reads 250 for level 1 from this list, and three tutorial races give
        // the counter a total of 2.
        config->xp_levels = {100, 250};
        config->tutorial_races = 3;
        gameData->AddOrUpdate(config);
        StartMain();
        StartHome();
        shell::HomeModalScenes::Register(engine.Scenes());
        // The returned listener holds its own copy of the line, as the argument is gone by the
        // time a signal fires.
        const auto note = [](std::string line) { return [line] { Journal::Add(line); }; };
        // Each signal is listened to in the context that binds it: matchmaking and the race button
        // in Home, saving the settings in the root.
        connections.push_back(Home().Get<shell::StartMatchmakingSignal>()->AddListener(note("matchmaking")));
        connections.push_back(Root().Get<SaveSettingsSignal>()->AddListener(note("save settings")));
        connections.push_back(Home().Get<shell::RaceButtonInteractableSignal>()->AddListener(
            [](bool on) { Journal::Add(on ? "race button on" : "race button off"); }));
        connections.push_back(Home().Get<shell::ChangeScreenSignal>()->AddListener(
            [](shell::HomeScreens screen, std::any content) {
                // Expects a ShopContentType as content; std::any_cast would throw for a screen
                // change that carries anything else.
                Journal::Add("screen " + std::to_string(static_cast<int>(screen)) + " " +
                             std::to_string(static_cast<int>(std::any_cast<ShopContentType>(content))));
            }));
    }

    void TearDown() override { remote->AbortAll(); }
    // The journal's lines of the notice's own doing.
    static std::vector<std::string> NoticeLines()
    {
        // Keeps three kinds of line in their order and leaves out the rest, among them "race
        // button off", so a comparison is not upset by lines from elsewhere.
        std::vector<std::string> lines;
        for (const std::string& line : Journal::Lines)
            if (line == "matchmaking" || line == "save settings" || line == "race button on")
                lines.push_back(line);
        return lines;
    }

    template <typename TView>
    TView& Open(std::int32_t sceneId, std::any data = {})
    {
        // The request has to be recorded before the scene loads, because RetrieveDataForId answers
        // from the recorded requests, the latest for a scene id first. The scripted manager loads
        // nothing, so the scene is loaded by hand below.
        dialogs->Show({.SceneId = sceneId, .Data = std::move(data)});
        engine.Scenes().LoadSceneAsync(sceneId, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        GameObject* root = GameObject::Find(Scenes::NameOf(sceneId));
        EXPECT_NE(root, nullptr);
        return *root->GetComponent<TView>();
    }
    // The frames let the unload finish, so that a later Open of the same scene does not find the
    // old root by name.
    void Unload(std::int32_t sceneId)
    {
        engine.Scenes().UnloadSceneAsync(sceneId);
        engine.StepFrames(3);
    }

    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<GameDataModel> gameData = std::make_shared<GameDataModel>();
    std::shared_ptr<GeneralConfigEntity> config = std::make_shared<GeneralConfigEntity>();
    std::shared_ptr<HeldProgression> animations = std::make_shared<HeldProgression>();
    std::shared_ptr<InfoRecordingPopups> popups = std::make_shared<InfoRecordingPopups>();
    std::shared_ptr<vexa::platform::UrlOpenerStandIn> opener =
        std::make_shared<vexa::platform::UrlOpenerStandIn>();
    std::shared_ptr<SettingsVo> settings = std::make_shared<SettingsVo>();
    std::shared_ptr<vexa::game::testing::FakeRemoteService> remote =
        std::make_shared<vexa::game::testing::FakeRemoteService>();
};

TEST_F(InfoPopupTest, TheCurrencyPopupsOpenTheShopOnTheirSection)
{
    const std::vector<std::pair<std::int32_t, ShopContentType>> cases{
        {Scenes::AntimatterInfoPopup, ShopContentType::Antimatter},
        {Scenes::CreditsInfoPopup, ShopContentType::Credits}};
    for (const auto& [sceneId, content] : cases)
    {
        SCOPED_TRACE(sceneId);
        Journal::Lines.clear();
        Open<shell::CurrencyInfoPopup>(sceneId).ShopButton().OnClick.Invoke();
        // The screen change comes before the close. Screen 0 is the shop, and the second number is
        // the section asked for.
        EXPECT_EQ(Journal::Lines,
                  (std::vector<std::string>{"screen 0 " + std::to_string(static_cast<int>(content)),
                                            "popup Close"}));
        // The section is also left in the value object bound under the shop screen's name in Home.
        EXPECT_EQ(Home().Get<ShopScreenVo>(shell::HomeConstants::ShopScreen)->ShopContentType, content);
        Unload(sceneId);
    }
}

TEST_F(InfoPopupTest, TheExperiencePopupCountsTheHeadersProgressionAndNothingWithoutOne)
{
    // No progression is set yet, so both numbers fall back to 0.
    auto& empty = Open<shell::ExperienceInfoPopup>(Scenes::ExperienceInfoPopup);
    EXPECT_EQ(empty.Current() + " of " + empty.Max(), "0 of 0");
    Unload(Scenes::ExperienceInfoPopup);

    auto progression = std::make_shared<ProgressionEntity>();
    progression->xp_in_level = 40;
    progression->player_level = 1;
    // Set before the popup is opened again. Level 1 picks the second entry of the configured
    // levels, hence 40 of 250.
    animations->Progression = progression;
    auto& popup = Open<shell::ExperienceInfoPopup>(Scenes::ExperienceInfoPopup);
    EXPECT_EQ(popup.Current() + " of " + popup.Max(), "40 of 250");
}

TEST_F(InfoPopupTest, TheLimitationNoticeKeepsTheChoiceOnEveryCloseAndGivesTheRaceButtonBack)
{
    struct Case
    {
        bool DontShowAgain;
        bool Race;
        std::vector<std::string> Lines;
    };
    // The settings are saved whichever way the dialog is left and whatever the toggle says. Only
    // the race button also starts matchmaking, and that comes before the save.
    const std::vector<Case> cases{
        {true, true, {"matchmaking", "save settings"}},
        {false, true, {"matchmaking", "save settings"}},
        {true, false, {"save settings"}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(std::to_string(item.DontShowAgain) + std::to_string(item.Race));
        Journal::Lines.clear();
        // Put back for each case, since a case with the toggle on turns it off.
        settings->ShowRaceRewardLimitations = true;
        // The 1 is the limitation flag for full slots alone, which selects the text with available
        // credits checked below.
        auto& dialog =
            Open<shell::RaceRewardLimitationsInfoDialog>(Scenes::RaceRewardLimitationsInfoDialog, 1);
        EXPECT_EQ(dialog.Info(), Translator::GetTranslation().text_toolbox_slots_full_credits_available);
        dialog.DontShowAgainToggle().SetIsOn(item.DontShowAgain);
        if (item.Race)
            dialog.StartBattleButton().OnClick.Invoke();
        else
            dialog.OnClosed.Invoke();
        EXPECT_EQ(NoticeLines(), item.Lines);
        // The toggle means "do not show again" and the setting means "show", so the stored value
        // is the opposite of the toggle.
        EXPECT_EQ(settings->ShowRaceRewardLimitations, !item.DontShowAgain);
        // Ends calls a started race may have left waiting, and does so before the journal is
        // cleared, so that lines from the abort do not count for the unload.
        remote->AbortAll();
        Journal::Lines.clear();
        Unload(Scenes::RaceRewardLimitationsInfoDialog);
        // The race button comes back when the scene is unloaded and not when a button is pressed:
        // the lines compared earlier do not contain it.
        EXPECT_EQ(NoticeLines(), (std::vector<std::string>{"race button on"}));
    }
}

TEST_F(InfoPopupTest, TheNewsDialogOpensOnlyAWebLinkAtOnce)
{
    // Nothing is pressed here; opening the dialog with a web link is enough to send the link to
    // the opener.
    Open<modals::DialogView>(Scenes::StartUpNewsDialog, std::string("https://news.example/1"));
    Unload(Scenes::StartUpNewsDialog);
    Open<modals::DialogView>(Scenes::StartUpNewsDialog, std::string("file:///etc/passwd"));
    EXPECT_EQ(opener->Opened(), (std::vector<std::string>{"https://news.example/1"}));
    // A count of 0 shows that the dialog itself held the file link back, since the opener would
    // have counted a refusal of its own.
    EXPECT_EQ(opener->RefusedCount(), 0) << "refused before it reaches the opener";
}

TEST_F(InfoPopupTest, TheTutorialRacesCounterShowsTheRacesHadAndGoesWithTheFirstRewardLevel)
{
    // A small scene made for this test, so that the widget can run without the screen around it.
    engine.Scenes().RegisterScene(200, "Counter", [](vexa::platform::Scene& scene) {
        GameObject& root = *GameObject::CreateInScene("Counter", scene);
        shell::HomeModalScenes::AddTutorialProgressionWidget(root);
    });
    const auto open = [this]() -> shell::TutorialProgressionWidget* {
        engine.Scenes().LoadSceneAsync(200, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        GameObject* widget = GameObject::Find("TutorialProgressionWidget");
        // Null when no widget is found, which the caller has to check before reading from it.
        return widget != nullptr ? widget->GetComponent<shell::TutorialProgressionWidget>() : nullptr;
    };
    auto tutorial = std::make_shared<TutorialEntity>();
    // Two races had, against a total of 3 - 1 = 2, give "2/2" and a full bar.
    tutorial->races = 2;
    account->AddOrUpdate(tutorial);
    auto progression = std::make_shared<ProgressionEntity>();
    account->AddOrUpdate(progression);
    shell::TutorialProgressionWidget* widget = open();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Races(), "2/2");
    EXPECT_FLOAT_EQ(widget->Fill(), 1.0f);

    // A new row sent only through the signal and not stored, so the widget has to react to what
    // the signal carries.
    auto promoted = std::make_shared<ProgressionEntity>();
    promoted->reward_level = 1;
    Root().Get<ProgressionNotificationSignal>()->Dispatch(promoted);
    // The widget is looked for after one more frame, which gives its removal time to take effect.
    engine.StepFrames(1);
    EXPECT_EQ(GameObject::Find("TutorialProgressionWidget"), nullptr);
}

}  // namespace
}  // namespace vexa::game::home::testing
