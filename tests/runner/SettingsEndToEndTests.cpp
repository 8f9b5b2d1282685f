// The settings dialog against the local game server: battery saving at once, sound in the settings file
// once the dialog goes (closed, or left open when Home is left), invite messages and the language choice to
// the server, and only web links to the browser.

#include "runner/LoopbackClientTest.h"

#include "data/ApplicationState.h"
#include "data/MainSignals.h"
#include "framework/Scenes.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/HomeView.h"
#include "home/shell/account/ChooseLanguageDialog.h"
#include "home/shell/info/StartUpNewsDialog.h"
#include "home/shell/settings/SettingsDialog.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/device/IPreferences.h"
#include "platform/device/UrlOpenerStandIn.h"
#include "platform/ioc/Context.h"
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
// The base class supplies the server, the engine and the client. SetUp only prepares the scenario;
// each test starts the client itself and then opens the dialog it needs. The helpers press
// controls and read back where a setting ended up: the preferences, the settings file or the
// recorded requests.
class SettingsEndToEndTest : public testing::LoopbackClientTest
{
protected:
    void SetUp() override
    {
        LoopbackClientTest::SetUp();
        auto scenario = ScenarioJson("home_tutorial.json");
        // No tutorial step in the way.
        scenario["replies"]["/account/init"]["notification"]["Tutorial"][0]["progress"] = 0;
        scenario.erase("notifications");
        // Has to be loaded before StartClient, because the login's /account/init is answered from
        // it.
        server.LoadScenarioText(scenario.dump());
    }

    // Returns false as soon as one step fails. The log must show exactly one load of MainScreen,
    // so this works for the first Home of a test; after a second load the count would be 2 and the
    // wait would time out.
    bool OpenSettings()
    {
        if (!RunUntil([this] {
                return ApplicationState::ActiveContext == ContextType::Home &&
                       engine->FindObjectOfType<home::shell::HomeView>() != nullptr &&
                       LogLinesContaining("scene    loaded MainScreen (7)") == 1;
            }))
            return false;
        // The half seconds before the tap and after the dialog appears give the screen and the
        // dialog time to settle.
        return RunFor(0.5) && TapNamed("BtnSettings") && RunUntil([this] {
                   // The assignment inside the condition is intended: it keeps the pointer for the
                   // test. The engine owns the dialog, so the pointer must not be used once the
                   // dialog has closed.
                   return (dialog = engine->FindObjectOfType<home::shell::SettingsDialog>()) != nullptr;
               }) &&
               RunFor(0.5);
    }
    // Runs on for 0.3 seconds after a successful tap, so the effects of the click can be checked
    // as soon as this returns.
    bool TapPart(const vexa::platform::Component& part) { return Tap(&part.GetGameObject()) && RunFor(0.3); }
    // Searches the whole data folder, so the tests do not depend on the subfolder. The fallback
    // text contains no setting, so a search in it finds nothing, and it shows up in the failure
    // message.
    std::string SettingsFileText() const
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
            if (entry.path().filename() == "user_settings.json")
            {
                std::ifstream file(entry.path());
                return std::string(std::istreambuf_iterator<char>(file), {});
            }
        return "<no file>";
    }
    // A missing key gives an empty string, which differs from a stored "True" or "False".
    std::string Preference(std::string_view key) const
    {
        auto preferences = vexa::platform::Context::Root()->GetInjector().Get<vexa::platform::IPreferences>();
        return preferences->GetString(key, "");
    }
    // Takes the latest request to the path, or a null value if there was none, which does not
    // equal the objects the tests expect.
    nlohmann::json Params(const std::string& path) const
    {
        const auto requests = RequestsTo(path);
        return requests.empty() ? nlohmann::json()
                                : nlohmann::json::parse(requests.back().body)["body"]["params"];
    }

    home::shell::SettingsDialog* dialog = nullptr;
};

TEST_F(SettingsEndToEndTest, EachSettingReachesItsPlace)
{
    StartClient();
    ASSERT_TRUE(OpenSettings()) << ::testing::PrintToString(Warnings());
    // A reference into the dialog, used again after the language chooser has closed, so the
    // settings dialog has to stay open underneath.
    const home::shell::SettingsDialogParts& controls = dialog->Controls();

    ASSERT_TRUE(TapPart(*controls.TglBatteryMode));
    // Battery saving takes effect without closing the dialog: the stored text and the frame rate
    // are both checked right after the tap.
    EXPECT_EQ(Preference("battery_safe_mode"), "True");
    EXPECT_EQ(vexa::platform::EngineTime::TargetFrameRate(), 30);

    ASSERT_TRUE(TapPart(*controls.TglInviteMessages));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/misc/receiveInviteMessages/") == 1; }));
    EXPECT_EQ(Params("/misc/receiveInviteMessages/"), (nlohmann::json{{"active", true}}));

    ASSERT_TRUE(TapPart(*controls.BtnLanguage));
    home::shell::ChooseLanguageDialog* chooser = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (chooser = engine->FindObjectOfType<home::shell::ChooseLanguageDialog>()) != nullptr;
    }));
    ASSERT_TRUE(RunFor(0.5));
    // Guards the index below. The second item is German, as the request's de-DE confirms.
    ASSERT_EQ(chooser->Items().size(), 2u);
    // The item is picked by a direct call; the request is awaited only after the choose button is
    // pressed.
    chooser->OnClickedAnItem(*chooser->Items()[1]);
    ASSERT_TRUE(TapPart(chooser->ChooseButton()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/account/setUserLanguage/") == 1; }));
    EXPECT_EQ(Params("/account/setUserLanguage/"), (nlohmann::json{{"language", "de-DE"}}));

    // The chooser must be gone before controls of the settings dialog are tapped again.
    ASSERT_TRUE(
        RunUntil([&] { return engine->FindObjectOfType<home::shell::ChooseLanguageDialog>() == nullptr; }));
    ASSERT_TRUE(RunFor(0.5));
    ASSERT_TRUE(TapPart(*controls.TglMusic));
    auto* close = dialog->GetGameObject().FindChild("Content/BtnClose");
    ASSERT_TRUE(Tap(close));
    // The file is written as the dialog goes, some time after the tap, so it is polled instead of
    // read once.
    ASSERT_TRUE(RunUntil([this] {
        return SettingsFileText().find("\"PlayMusic\":false") != std::string::npos;
    })) << SettingsFileText();
}

TEST_F(SettingsEndToEndTest, MusicSwitchedOffIsKeptWhenHomeIsLeftWithTheDialogOpen)
{
    StartClient();
    ASSERT_TRUE(OpenSettings());
    ASSERT_TRUE(TapPart(*dialog->Controls().TglMusic));
    // The toggle alone must not have written the file, or finding the value after the restart
    // would prove nothing. A file that does not exist yet passes too.
    EXPECT_EQ(SettingsFileText().find("\"PlayMusic\":false"), std::string::npos);
    // A restart leaves Home: every dialog goes without its own close.
    vexa::platform::Context::Root()->GetInjector().Get<RestartAppSignal>()->Dispatch();
    // From here the dialog pointer may be stale, so only the file is looked at.
    ASSERT_TRUE(RunUntil([this] {
        return SettingsFileText().find("\"PlayMusic\":false") != std::string::npos;
    })) << SettingsFileText();
}

// The news dialog, as an inbox message of type "news" opens it, opens its link at once: a web address
// reaches the browser, a local file does not.
TEST_F(SettingsEndToEndTest, TheNewsDialogOpensItsLinkOnlyWhenItIsAWebAddress)
{
    StartClient();
    ASSERT_TRUE(RunUntil([this] {
        return ApplicationState::ActiveContext == ContextType::Home &&
               engine->FindObjectOfType<home::shell::HomeView>() != nullptr;
    }));
    auto opener = std::dynamic_pointer_cast<vexa::platform::UrlOpenerStandIn>(client->Services().UrlOpener);
    ASSERT_NE(opener, nullptr);
    auto dialogs = vexa::platform::Context::Root()->GetInjector().Get<IDialogManager>();
    struct Case
    {
        std::string Link;
        // All addresses opened so far, not just this case's: the second case repeats the first
        // one's list because its own link must add nothing.
        std::vector<std::string> Opened;
    };
    const std::vector<Case> cases = {
        {"https://news.example/today", {"https://news.example/today"}},
        {"file:///etc/passwd", {"https://news.example/today"}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Link);
        dialogs->Show({.SceneId = Scenes::StartUpNewsDialog,
                       .ContextView = vexa::platform::Context::Newest()->ContextViewObject(),
                       .Data = item.Link});
        ASSERT_TRUE(RunUntil(
            [this] { return engine->FindObjectOfType<home::shell::StartUpNewsDialog>() != nullptr; }));
        EXPECT_EQ(opener->Opened(), item.Opened);
        dialogs->CloseAll();
        // The old dialog must be gone before the next is shown; otherwise the search above would
        // find it at once and the list would be checked before the new link was handled.
        ASSERT_TRUE(RunUntil(
            [this] { return engine->FindObjectOfType<home::shell::StartUpNewsDialog>() == nullptr; }));
    }
    EXPECT_EQ(opener->RefusedCount(), 0) << "the client refuses it before the browser would";
}

}  // namespace
}  // namespace vexa::game
